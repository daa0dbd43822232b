#pragma once

#include "redeem/account/order_dialog.h"

namespace plummet {

// Confirms that an order has been recorded.
class XRedeemSuccessDialog : public SDialogX<XRedeemSuccessDialog, OrderDialog> {
 public:
  static constexpr std::string_view kName = "XRedeemSuccessDialog";

 private:
  void OnInit() override { SetVersionedContent("提交成功页面"); }
  void OnEnter() override;
};

}  // namespace plummet
