/*
 * Shows a level's reward with a progress bar and a strip of multipliers. OnEnter fills the dialog
 * and gives the strip its texts and its end callback. The ad button requests a spin, and
 * OnSpinStart then sends the strip towards reward_.index and has it brake a second later. When the
 * strip rests, OnSpinFinish pays the result and starts the celebration, while the decline button
 * hands on a multiplier of 1 without a spin.
 */
#include "screens/level_end/strip/strip_dialog.h"

#include <fmt/core.h>

#include "framework/app/sound/audio_manager.h"
#include "framework/app/tweens/tw.h"
#include "game/game_manager.h"
#include "platform/ui/packages.h"
#include "platform/ui/widgets/picture.h"
#include "redeem/guide/entry_button.h"
#include "screens/kelvo_sdk.h"
#include "screens/level_end/spin_sounds.h"
#include "screens/level_end/strip/strip.h"
#include "screens/stamp.h"

namespace plummet {
namespace {

constexpr float kBarSeconds = 1;
constexpr float kBarHigh = 0.9f;
constexpr float kSecondsBeforeDecline = 2;
constexpr float kDeclineAlpha = 0.6f;
constexpr float kSecondsBeforeBraking = 1;

}  // namespace

std::vector<std::string> MultipleRewardDialog::ArrayToString(const std::vector<double>& values) {
  std::vector<std::string> texts;
  // The plain format gives the shortest text that reads back as the same double, so 1.1 stays
  // "1.1" without a tail of digits.
  for (double value : values) texts.push_back(fmt::format("{}", value));
  return texts;
}

void MultipleRewardDialog::OnInit() {
  // OnEnter fetches the strip as a MultipleListNode, so the class is registered before the content
  // is created.
  ui::Packages::Register<MultipleListNode>(MultipleListNode::kUrl);
  SetContentWith("MultipleReward", "翻倍奖励弹窗", FixMode::Center);
}

void MultipleRewardDialog::OnEnter() {
  Child("rewardText").SetText("+" + AmountText(reward_.amount));
  if (reward_.AwaradType == AwaradType::DIAMAIND) SelectPage("c1", "diomond");
  AdvanceAwardBar();
  OfferSpin(Child<ui::Panel>("btnAd"));
  if (!_isfree) OfferDecline();

  auto& strip = Child<MultipleListNode>("multipleNode");
  strip.SetMultipleList(ArrayToString(reward_.muplelist));
  strip.InitCallback(Bound(this, [this] { OnSpinFinish(); }));
}

void MultipleRewardDialog::InitTouchListener() {
  AddButtonClick("btnAd", [this] { RequestSpin(); });
  AddButtonClick("btnNoThanks", [this] {
    KelvoSdk::CheckShowFull(SdkIdentify::fl_2());
    OnReward(1);
  });
}

void MultipleRewardDialog::OnClose() { RedeemInitMgr::CheckXRedeemGuide(); }

void MultipleRewardDialog::AdvanceAwardBar() {
  auto& bar = Child<ui::Panel>("_slider");
  const int cycle = KelvoSdk::AwardLevel();
  // The share below divides by cycle - 1, so a cycle of 1 would divide by zero, and 0 would
  // already fail in the remainder.
  if (cycle < 2) return bar.SetVisible(false);

  const int level = GameMgr::Get().DataMgr.GameData().level;
  // In a cycle of 5, level 3 moves the bar from 2 / 4 to 3 / 4, level 4 fills it, and level 5
  // takes it from full back to 0.
  const auto share = [=](int won) { return static_cast<float>(won % cycle) / static_cast<float>(cycle - 1); };
  const auto show = [&bar](float value) {
    bar.Get<ui::Picture>("_slider._slider").SetFillAmount(value);
    bar.Get("_slider.n36").SetText(fmt::format("{:.1f}%", value * 100));
  };
  tw::RunTween(bar, tw::NumberFromTo(kBarSeconds, share(level - 1), share(level), show))
      .OnComplete([&bar, end = share(level)] {
        // In cycles of up to 11 levels only the full bar exceeds 0.9, as the step before it is at
        // most 9 / 10.
        if (end > kBarHigh) bar.GetController("c1").Select("high");
      });
}

void MultipleRewardDialog::OfferDecline() {
  ui::Widget& decline = Child("btnNoThanks");
  // The button is made visible before its fade begins, so it has to be transparent by then or it
  // would flash up.
  decline.SetAlpha(0);
  const auto appear = [&decline] { decline.SetVisible(true); };
  tw::RunTween(decline,
               tw::Sequence(tw::Callback(kSecondsBeforeDecline, appear), tw::AlphaTo(0.3f, kDeclineAlpha)));
}

void MultipleRewardDialog::OnSpinStart() {
  // The decline sequence may still be waiting. Left running, it would make the button visible
  // again in the middle of the spin.
  tw::StopAllTween(Child("btnNoThanks"));
  Child("btnNoThanks").SetVisible(false);
  Child("btnAd").SetVisible(false);
  SAudioManager::PlayUISound(SpinSounds::kStart);
  Child<MultipleListNode>("multipleNode").StartSpin(reward_.index, 0);
  // The strip also takes one second to reach its top speed, so the braking sets in at about the
  // moment it gets there.
  tw::RunTween(*this, tw::Callback(kSecondsBeforeBraking,
                                   [this] { Child<MultipleListNode>("multipleNode").StopSpin(); }));
}

void MultipleRewardDialog::OnSpinFinish() {
  RollAndPay(Child("rewardText"));
  Child("mulText").SetText(fmt::format("x{}", reward_.multiple));
  Slam(Child("mulText"));
  tw::RunTween(*this, tw::Callback(0.5f, [] { SAudioManager::PlayUISound(kStampSound); }));
  tw::RunTween(*this, tw::Callback(0.6f, [this] { Celebrate(); }));
}

void MultipleRewardDialog::Celebrate() {
  // A card has no burst, but the shake and the sound below still apply to it.
  if (reward_.AwaradType != AwaradType::CARD) {
    const bool isGold = reward_.AwaradType == AwaradType::GOLD;
    SelectPage("c2", isGold ? "effectgold" : "effectdim");
    auto& burst = Child<ui::Panel>(isGold ? "n40" : "n42");
    burst.SetVisible(true);
    burst.GetTransition("come").Play();
  }
  tw::RunTween(contentPane(), tw::Shake(0.3f, 5));
  SAudioManager::PlayUISound(SpinSounds::kStop);
}

double MultipleRewardDialog::Payout(double multiple) const {
  // Diamonds are rounded after the multiplication, so the rounding falls on the product; gold and
  // cards keep the base result as it is.
  const double exact = MultiplierDialog::Payout(multiple);
  return reward_.AwaradType == AwaradType::DIAMAIND ? ExcelContrl::Ins().RoundDiamonds(exact) : exact;
}

}  // namespace plummet
