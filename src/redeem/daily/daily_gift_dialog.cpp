/*
 * Shows the day's gift and pays it out on a tap. The gift is worked out once on entering and kept,
 * so the amount shown is the amount paid. A claim books and saves the reward first, and only then
 * starts the flight of icons and the roll of the counter. Both run on the top layer, because this
 * dialog closes as soon as they are started.
 */
#include "redeem/daily/daily_gift_dialog.h"

#include "framework/app/saves/data_manager.h"
#include "framework/app/ui/top_layer.h"
#include "redeem/config/amounts.h"
#include "redeem/daily/gift_effects.h"
#include "redeem/guide/guide_dialog.h"
#include "redeem/pages/page_v3.h"
#include "redeem/redeem_helper.h"
#include "redeem/tracking.h"

namespace plummet {
namespace {

constexpr int kFlyingIcons = 20;
constexpr float kSecondsUntilRoll = 0.8f;
constexpr float kRollSeconds = 1;
// Outlasts the roll, which ends after 0.8 + 1 = 1.8 seconds.
constexpr float kTopBarHeldSeconds = 1.9f;

XRedeemPresenter& Redeem() { return XRedeemPresenter::Instance(); }

}  // namespace

void DailyRewardDialogV3::OnInit() {
  SetContentWith(XRedeemHelper::redeemPkgV3, "每日奖励弹窗V3", FixMode::Center);
}

void DailyRewardDialogV3::OnEnter() {
  // Must be settled before Claim sets the guide flag, since that flag decides whether the first
  // gift's fixed amount applies.
  reward = Redeem().GetDailyRewardDiamondV3();
  SelectPage("type", LowerCaseNameOf(reward.type));
  if (IsGold()) {
    Child("goldText").SetText("+" + XRedeemRewardUtil::ToGoldString(reward.reward));
  } else {
    Child("diamondText").SetText("+" + XRedeemRewardUtil::ToDiamondString(reward.reward));
  }

  isGuide = !Redeem().isReceiveGuideVal();
  if (isGuide) RedeemGuideDialog::OpenDialog(XRedeemGuideId::gidV3_3003);
  RedeemEventTrack::OnDailyDiamondDialogShow();
}

int64_t DailyRewardDialogV3::Balance() const {
  return IsGold() ? XRedeemRewardUtil::goldAtom() : XRedeemRewardUtil::diamondAtom();
}

void DailyRewardDialogV3::Claim() {
  RedeemEventTrack::ClickDailyDiamondClaim();
  Redeem().hasGetDailyDiamond(true);
  if (isGuide) {
    Redeem().isReceiveGuideVal(true);
    Redeem().guideId(XRedeemGuideId::gidV3_3004);
  }
  XRedeemDialogV3::stopUpdateReward(true);
  // Read before the reward is added, as the roll starts from it.
  const int64_t balanceBefore = Balance();
  XRedeemRewardUtil::AddReward(reward.type, reward.reward, false);
  SDataManager::SaveAllDataTogether();

  if (auto* page = SDialogManager::GetDialog<XRedeemDialogV3>()) {
    FlyToCounter(page->Child<ui::Panel>(IsGold() ? "goldLabel" : "diamondLabel"), balanceBefore);
  }
  // Runs even when no page is open, so that the stop set above is lifted in either case.
  tw::RunTween(STopUILayer::instance(),
               tw::Callback(kTopBarHeldSeconds, [] { XRedeemDialogV3::stopUpdateReward(false); }));
  Close();
}

void DailyRewardDialogV3::FlyToCounter(ui::Panel& counter, int64_t balanceBefore) {
  STopUILayer& top = STopUILayer::instance();
  RunTextUtil::ShowFlyAni({.iconUrl = XRedeemHelper::configAdapter().GetRewardTypeIcon(reward.type),
                           .parent = top,
                           .flyToTarget = counter.Get("icon"),
                           .start = SUIExtend::ConvertToTargetXY(Child("icon"), top),
                           .width = counter.Get("icon").Width()},
                          kFlyingIcons);
  // The new balance is fixed now, not when the roll begins. The text is held by a handle because
  // the page may close in the meantime.
  const auto roll = [text = Handle(counter.Get("title")), balanceBefore, balance = Balance(),
                     isGold = IsGold()] {
    RunTextUtil::RunAtomNumber(text, balanceBefore, balance, isGold, "", "", kRollSeconds);
  };
  tw::RunTween(top, tw::Callback(kSecondsUntilRoll, roll));
}

}  // namespace plummet
