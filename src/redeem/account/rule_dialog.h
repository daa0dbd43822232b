#pragma once

#include "redeem/account/order_dialog.h"

namespace plummet {

// The rules of the redeem area.
class XRedeemRuleDialog : public SDialogX<XRedeemRuleDialog, VersionedDialog> {
 public:
  static constexpr std::string_view kName = "XRedeemRuleDialog";

 private:
  void OnInit() override { SetVersionedContent("说明页面"); }
  void OnEnter() override;
  void UpdateText();
};

}  // namespace plummet
