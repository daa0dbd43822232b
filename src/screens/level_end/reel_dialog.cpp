/*
 * Runs the reward dialog of a won level. Entering it builds the reel and, if the award cycle has 1
 * to 50 levels, a row of dots, then shows the amount that is paid without a spin. From there
 * Continue pays that amount and moves on to the next level, while Claim asks for a spin. The spin
 * begins in OnSpinStart, and when the reel stops, its callback rolls and pays the multiplied
 * amount and stamps the multiplier a second later.
 */
#include "screens/level_end/reel_dialog.h"

#include <fmt/core.h>

#include "framework/app/tweens/tw.h"
#include "game/game_manager.h"
#include "screens/kelvo_sdk.h"
#include "screens/stamp.h"

namespace plummet {
namespace {

constexpr float kLockedAfterClaim = 3;
constexpr float kSecondsBeforeStamp = 1;
// The server sets their number, and more could not be told apart.
constexpr int kMostDots = 50;

}  // namespace

void GetAwardView::OnEnter() {
  _slotTools.emplace(Child<ui::Panel>("slot"), reward_);
  _slotTools->StopAddlisiton([this] { StopSlotHundler(); });

  if (const int cycle = KelvoSdk::AwardLevel(); cycle > 0 && cycle <= kMostDots) {
    _progessTools.emplace(Child<ui::Panel>("progress_com"));
    // Levels count from 1: in a cycle of 5, level 5 gives 4 and level 6 gives 0, which begins the
    // row again.
    _progessTools->InitItemDot(cycle, (GameMgr::Get().DataMgr.GameData().level - 1) % cycle);
  }

  OfferSpin(Child<ui::Panel>("claim"));
  if (_isfree && KelvoSdk::IsShowAD()) HideContinue();
  SelectPage("c1", KelvoSdk::IsShowAD() ? "Audio" : "NoAudio");
  SelectPage("c2", reward_.AwaradType == AwaradType::GOLD ? "Gold" : "Diamond");
  Amount().SetText("+ " + AmountText(Payout(MultipleWithoutSpin())));
}

void GetAwardView::InitTouchListener() {
  AddButtonClick("claim", &GetAwardView::Claim);
  AddButtonClick("close_btn", &GetAwardView::Continue);
  AddButtonClick("mask", &GetAwardView::Continue);
}

void GetAwardView::Claim() {
  touchable = false;
  // isOpen() is read when the delay ends, so a dialog closed in the meantime stays untouchable.
  tw::RunTween(*this, tw::Callback(kLockedAfterClaim, [this] { touchable = isOpen(); }));
  RequestSpin();
}

void GetAwardView::Continue() {
  // The reel's stop handler pays a reward that was spun for, so going on from here would pay it
  // twice.
  if (hasSpun_ || !isOpen()) return;
  Pay(MultipleWithoutSpin());
  KelvoSdk::CheckShowFull(SdkIdentify::fl_2());
  ChangeNextLevel();
}

void GetAwardView::OnSpinStart() {
  if (!_isfree) {
    Child("claim").touchable = false;
    Child("claim").SetGrayed(true);
  }
  HideContinue();
  _slotTools->StartSlot();
}

void GetAwardView::HideContinue() {
  Child("close_btn").SetVisible(false);
  Child("mask").SetVisible(false);
}

void GetAwardView::StopSlotHundler() {
  tw::RunTween(*this, tw::Callback(kSecondsBeforeStamp, [this] { Stamp(); }));
  RollAndPay(Amount());
}

void GetAwardView::Stamp() {
  ui::Widget& stamp = Child("double");
  Child("double.text").SetText(fmt::format("x{}", reward_.muplelist.at(reward_.index)));
  stamp.SetScale(3);
  Slam(stamp, [this] {
    Thud(*this);
    for (const char* burst : {"coins", "diamonds"}) Child<ui::Panel>(burst).GetTransition("come").Play();
  });
}

double GetAwardView::MultipleWithoutSpin() const { return KelvoSdk::IsShowAD() ? 1 : reward_.multiple; }

ui::Widget& GetAwardView::Amount() const {
  return Child(reward_.AwaradType == AwaradType::GOLD ? "goldaward" : "diamondamount");
}

}  // namespace plummet
