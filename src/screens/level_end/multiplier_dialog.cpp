/*
 * Carries a reward dialog from the offer of a spin to the payment and the next level. RequestSpin
 * spins at once on a free use, or else asks for a video whose reward calls Spin. The derived
 * dialog animates in OnSpinStart, and RollAndPay then leads to OnReward. A player who declines
 * goes through OnUnmade, which pays the smaller or plain multiple and moves on in the same way.
 */
#include "screens/level_end/multiplier_dialog.h"

#include <cmath>

#include "framework/app/root/player.h"
#include "framework/app/tweens/tween_tool.h"
#include "framework/game/utilities/game_utilities.h"
#include "game/game_manager.h"
#include "screens/kelvo_sdk.h"
#include "screens/videos.h"

namespace plummet {
namespace {

constexpr float kRollSeconds = 1;
constexpr float kSecondsBeforePayment = 1.25f;

}  // namespace

void MultiplierDialog::InitData(const MultipleRewardData& data) {
  reward_ = data;
  if (data.index >= 0 && data.index < std::ssize(data.muplelist)) return;
  // A spin towards a multiplier that is not on the list would never end.
  reward_.muplelist = {data.multiple};
  reward_.index = 0;
}

void MultiplierDialog::OfferSpin(ui::Panel& button) {
  _isfree = TakeFreeUse(reward_.sdkIdentify);
  if (!_isfree) PrepareVideo(SdkIdentify::ji_5());
  button.GetController("c1").Select(_isfree ? "free" : "unfree");
  OnVideoWatched(this, reward_.sdkIdentify, [this] { Spin(); });
}

void MultiplierDialog::RequestSpin() {
  if (_isfree) {
    Spin();
  } else if (!hasSpun_) {
    KelvoSdk::CheckShowReward(reward_.sdkIdentify);
  }
}

void MultiplierDialog::Spin() {
  // The exchange returns the old value, so the first call starts the spin and later ones do
  // nothing.
  if (!std::exchange(hasSpun_, true)) OnSpinStart();
}

void MultiplierDialog::RollAndPay(ui::Widget& amountText) {
  // A multiple of 1 would roll a number to itself. The roll is then left out, and payment follows
  // after 1.25 seconds instead of 2.25.
  const bool grows = std::abs(reward_.multiple - 1) > 0.00001;
  if (grows) {
    TweenTool::RunNumber(amountText, Units(reward_.amount).atoms,
                         Units(reward_.amount * reward_.multiple).atoms, tw::NumberMode::Award, "+", "",
                         kRollSeconds);
  }
  tw::RunTween(*this, tw::Callback(kSecondsBeforePayment + (grows ? kRollSeconds : 0),
                                   [this] { OnReward(reward_.multiple); }));
}

void MultiplierDialog::OnReward(double multiple) {
  // The delayed callback can come after the dialog has closed; without this check it would pay and
  // change the level again.
  if (!isOpen()) return;
  Pay(multiple);
  ChangeNextLevel();
}

void MultiplierDialog::OnUnmade() {
  Pay(DeclinedMultiple());
  ChangeNextLevel();
}

void MultiplierDialog::Pay(double multiple) {
  // Cards are not paid out here, though the next level still follows.
  if (reward_.AwaradType == AwaradType::CARD) return;
  const bool isGold = reward_.AwaradType == AwaradType::GOLD;
  KelvoSdk::AddCurrey(Payout(multiple), isGold ? RewardItemType::Gold : RewardItemType::Diamond);
}

// The dialog closes even when the next level cannot be built in full, or it would hold the game for good.
void MultiplierDialog::ChangeNextLevel() {
  Guarded([] { GameMgr::Get().NextLevel(); });
  Close();
  SPlayer::isRunning(true);
}

std::string MultiplierDialog::AmountText(double units) {
  return GameUtlis::AwardToString(Units(units).atoms);
}

}  // namespace plummet
