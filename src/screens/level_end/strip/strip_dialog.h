#pragma once

#include "screens/level_end/multiplier_dialog.h"

namespace plummet {

// The other form of a won level's reward: the multiplier is spun for on a strip, under a bar that shows how
// near the next award level is. KelvoSdk::OpenMultipleReward opens it.
class MultipleRewardDialog : public SDialogX<MultipleRewardDialog, MultiplierDialog> {
 public:
  static constexpr std::string_view kName = "MultipleRewardDialog";

  static std::vector<std::string> ArrayToString(const std::vector<double>& values);

 private:
  void OnInit() override;
  void OnEnter() override;
  void InitTouchListener() override;
  void OnClose() override;
  void OnSpinStart() override;
  double Payout(double multiple) const override;

  void AdvanceAwardBar();
  void OfferDecline();
  void OnSpinFinish();
  void Celebrate();
};

}  // namespace plummet
