#include "redeem/chips/rewards/reward_dialog.h"

#include "framework/app/saves/data_manager.h"
#include "framework/app/tweens/tw.h"
#include "redeem/chips/chip_tracking.h"
#include "redeem/chips/skin_button.h"
#include "redeem/redeem_helper.h"
#include "services/config/core_data_presenter.h"
#include "services/sdk/ads/ad_presenter.h"

namespace plummet {
namespace {

constexpr float kRefusalDelay = 2;
constexpr float kFadeSeconds = 0.2f;

const SdkIdentify& Video() { return XRedeemConfigAdapterBase::skinChipVideoId(); }

void PopUp(ui::Widget& button, float delay) {
  using namespace tw;
  button.SetAlpha(0);
  button.SetScale(0);
  RunTween(button, AlphaTo(0.25f, 1).SetDelay(delay));
  RunTween(button, Sequence(Delay(delay), ScaleTo(0.25f, 1.04f, 1.11f), ScaleTo(0.1f, 1)));
}

}  // namespace

bool SkinChipRewardDialog::allowFree() const {
  return isFullAd() || AdSdkPresenter::Instance().GetValidAdCountResult(Video()).validFreeCount > 0;
}

Handle<ui::Widget> SkinChipRewardDialog::endNode() const {
  return info_.endNode ? info_.endNode : SkinChipInitMgr::EndNode();
}

void SkinChipRewardDialog::OnInit() {
  SetContentWith(XRedeemHelper::commonPkg, "皮肤碎片-奖励页面", FixMode::Center);
}

void SkinChipRewardDialog::OnEnter() {
  InitCard();
  DelayShowButtons(RewardCards::kSecondsApart * static_cast<float>(cards_.Count()));
  SelectPage("free_state", allowFree() ? "free" : "ad");
  SelectPage("tab_title", isVideo() ? "more" : "reward");

  AdSdkPresenter::Instance().listener.OnVideoAdReward(this, [this](const AdSdkIdInfo& point) {
    if (point == Video()) ShowAward();
  });
  if (!allowFree() && CoreDataPresenter::GameAbData().show_video == 1)
    AdSdkPresenter::Instance().PreShow(Video());

  if (info_.gameType == RedeemGameType::Error) return;
  for (const SkinChipRewardEntry& reward : cards_.rewards)
    SkinChipEventTrack::ShowSkinReward(info_.gameType, reward.showEntry.skinChipId);
}

void SkinChipRewardDialog::InitCard() {
  const SkinChipPresenter& chips = SkinChipPresenter::Instance();
  if (isVideo()) {
    cards_.rewards = {chips.GetSingleRewardChip(info_.gameType, info_.showEntry.skinChipId)};
  } else {
    cards_.Draw(info_.isNewGuide || !chips.finishNewGuideReward());
  }
  if (info_.rewardCount > 0) {
    for (SkinChipRewardEntry& reward : cards_.rewards) reward.rewardChipCount = info_.rewardCount;
  }
  cards_.Deal(contentPane(), true);
}

void SkinChipRewardDialog::DelayShowButtons(float delay) {
  PopUp(Child("m_btnFree"), delay);
  PopUp(Child("m_btnVideo"), delay);

  Child("noThanks").SetVisible(false);
  if (!allowFree()) ShowNoThanks(delay + kRefusalDelay);
}

void SkinChipRewardDialog::InitTouchListener() {
  AddButtonClick("noThanks", &SkinChipRewardDialog::Close);
  AddButtonClick("m_btnVideo", &SkinChipRewardDialog::OnVideoBtnClick);
  AddButtonClick("m_btnFree", &SkinChipRewardDialog::ShowAward);
}

void SkinChipRewardDialog::OnVideoBtnClick() { AdSdkPresenter::Instance().CheckShowReward(Video()); }

void SkinChipRewardDialog::ShowAward() {
  if (!cards_.Credit(info_.fromId)) return;
  // The player has watched a video for these chips, so they must outlast a kill.
  SDataManager::SaveAllDataTogether();
  if (modalLayer()) modalLayer()->SetAlpha(0);
  cards_.FlyTo(endNode());
  for (const char* path : {"m_btnFree", "m_btnVideo", "noThanks"}) {
    ui::Widget& button = Child(path);
    // A second tap must not start another video, which would earn nothing.
    button.touchable = false;
    tw::StopAllTween(button);
    tw::RunTween(button, tw::AlphaTo(kFadeSeconds, 0));
  }
  Child("n19").SetVisible(false);
  if (onRewardCard) onRewardCard();
  tw::RunTween(*this, tw::Callback(kFadeSeconds, [this] { Close(); }));
}

void SkinChipRewardDialog::OnClose() {
  if (isFullAd()) AdSdkPresenter::Instance().CheckShowFull(XRedeemConfigAdapterBase::skinChipFullId());
  SkinChipInitMgr::CheckSkinChipGuide();
}

}  // namespace plummet
