#pragma once

#include <string>

#include "framework/app/dialogs/dialog_manager.h"
#include "game/rewards/formulas.h"

namespace plummet {

// What the two reward dialogs of a won level share: a spin for a multiplier, free or for a video,
// and the payment that leads to the next level. There is one spin at most, and one payment.
class MultiplierDialog : public SDialog {
 public:
  void InitData(const MultipleRewardData& data);

 protected:
  virtual void OnSpinStart() = 0;
  // The multiplier of the reward for a player who does not spin.
  virtual double DeclinedMultiple() const { return 1; }
  void OnUnmade() override;
  // What the wallet gets for this multiplier, in units.
  virtual double Payout(double multiple) const { return reward_.amount * multiple; }

  // Spends a free use or prepares the video, and shows which on the button.
  void OfferSpin(ui::Panel& button);
  void RequestSpin();
  // After the spin: the text rolls up to the multiplied amount, which is then paid.
  void RollAndPay(ui::Widget& amountText);
  // The two steps below, unless they have closed the dialog already.
  void OnReward(double multiple);
  void Pay(double multiple);
  void ChangeNextLevel();
  static std::string AmountText(double units);

  MultipleRewardData reward_;
  bool _isfree = false;
  bool hasSpun_ = false;

 private:
  void Spin();
};

}  // namespace plummet
