#pragma once

#include "redeem/selection/plain_dialog.h"

namespace plummet {

// The diamonds that greet a newcomer on page versions 1 and 2. However it closes, it pays.
class RedeemGuideRewardDialogs : public SDialogX<RedeemGuideRewardDialogs, RedeemsUIDialog> {
 public:
  static constexpr std::string_view kName = "RedeemGuideRewardDialogs";

 private:
  void OnInit() override;
  void OnEnter() override;
  void InitTouchListener() override { AddButtonClick("btnClaim", &RedeemGuideRewardDialogs::Close); }
  void OnClose() override;

  int64_t rewardDiamond = 0;
};

}  // namespace plummet
