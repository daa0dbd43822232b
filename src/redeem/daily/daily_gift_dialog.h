#pragma once

#include "framework/app/dialogs/dialog_manager.h"
#include "redeem/presenter/redeem_presenter.h"

namespace plummet {

// The daily gift of page version 3. The first one is a step of the guide.
class DailyRewardDialogV3 : public SDialogX<DailyRewardDialogV3> {
 public:
  static constexpr std::string_view kName = "DailyRewardDialogV3";

 private:
  void OnInit() override;
  void OnEnter() override;
  void InitTouchListener() override { AddButtonClick("btnClaim", &DailyRewardDialogV3::Claim, 1); }

  bool IsGold() const { return reward.type == GameOutType::Gold; }
  int64_t Balance() const;
  void Claim();
  void FlyToCounter(ui::Panel& counter, int64_t balanceBefore);

  XRedeemPresenter::DailyDiamondReward reward;
  bool isGuide = false;
};

}  // namespace plummet
