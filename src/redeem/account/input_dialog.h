#pragma once

#include "platform/ui/widgets/input.h"
#include "redeem/account/order_dialog.h"
#include "services/tips/result_code.h"

namespace plummet {

// Asks for the player's account in the partner game, and then makes the order.
class XRedeemInputDialog : public SDialogX<XRedeemInputDialog, OrderDialog> {
 public:
  static constexpr std::string_view kName = "XRedeemInputDialog";

 private:
  void OnInit() override { SetVersionedContent("提交页面"); }
  void OnEnter() override;
  void InitTouchListener() override;

  ui::Input& input() const { return Child<ui::Input>("inputBox.input"); }
  // Colours the box, and gives the account if the text is one.
  std::optional<std::string> CheckInputVal(bool isFocusIn);
  void Submit();
  ResultCode PlaceOrder(const std::string& account);
};

}  // namespace plummet
