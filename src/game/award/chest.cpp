/*
 * Runs a reward chest from the tap to the follow-up prompt. A tap records the chest in the shared
 * scene manager, then opens it directly if it is free, or else requests a rewarded video whose
 * callback opens it. The reward dialog appears after the opening animation's delay and receives
 * CloseViewHundler, which picks what comes next.
 */
#include "game/award/chest.h"

#include "framework/app/sound/audio_manager.h"
#include "framework/game/utilities/game_utilities.h"
#include "game/game_manager.h"
#include "game/needs.h"
#include "game/rewards/formulas.h"
#include "game/track_config.h"
#include "platform/render/effects/animator.h"
#include "services/config/core_data_presenter.h"
#include "services/sdk/ads/ad_presenter.h"
#include "services/sdk/sdk_track.h"

namespace plummet {
namespace {

constexpr float kPickHoldSeconds = 4;
constexpr float kOpeningSeconds = 1;

SdkIdentify ChestVideo() { return SdkIdentify::ji_6(); }
AdSdkPresenter& Ads() { return AdSdkPresenter::Instance(); }
SenenMgr& Scene() { return GameMgr::Get().SenenMgr; }
GameData& Progress() { return GameMgr::Get().DataMgr.GameData(); }

}  // namespace

bool Box::HasFreeUse() { return Ads().GetValidAdCountResult(ChestVideo()).validFreeCount > 0; }

void Box::_Init() {
  _OpenBox = Object().FindAll<plummet::OpenBox>().at(0);
  _OpenBox->AddLisition(Bound(this, [this] { ClickHundler(); }));
  Ads().listener.OnVideoAdReward(this, [this](const AdSdkIdInfo& point) {
    // Every chest listens for video rewards, so both the ad point and the recorded pick must
    // match.
    if (point != ChestVideo() || Scene().OpenBoxID() != ID) return;
    Scene().IsAudioSee = true;
    OpenBox();
  });
}

void Box::SetIsFree(bool free) {
  _IsFree = free;
  _OpenBox->SetIsFree(free);
}

void Box::ClickHundler() {
  if (Scene().OpenIng) return;
  Scene().HoldChests(kPickHoldSeconds);
  // Recorded before the video is requested, because the reward callback compares it with its own
  // ID.
  Scene().OpenBoxID(ID);
  if (_IsFree) {
    OpenBox();
  } else {
    Ads().CheckShowReward(ChestVideo());
  }
}

void Box::OpenBox() {
  // Only the first call gets through, so a repeated reward neither counts nor pays twice.
  if (!std::exchange(closed_, false)) return;
  // A long video outlasts the hold of the pick.
  Scene().HoldChests(kOpeningSeconds);
  CloseBtn();
  Object().Get<Animator>().Play("baoxiang");
  ++Progress().boxcount;
  SAudioManager::PlayUISound(GameMgr::Get().ResourceMgr.OpenBox);
  // Bound to the chest: if it is destroyed within the delay, no reward is shown.
  GameUtlis::Waits(this, kOpeningSeconds, [this] { ShowReward(); });
}

void Box::ShowReward() {
  ResultDialogs& dialogs = Ask<ResultDialogs>();
  dialogs.OpenChestReward(ExcelContrl::Ins().GetHybridData(), CloseViewHundler);
  SAudioManager::PlayUISound(GameMgr::Get().ResourceMgr.Wheel);
  SdkTrack::Track512Commit(TrackConfig::open_reward_box, Progress().boxcount);
  Object().SetActive(false);
  dialogs.HideChestContinue();
  if (_Click) _Click(ID);
}

void Box::CloseViewHundler() {
  // The free use is booked here, when the dialog calls back, not at the tap.
  if (HasFreeUse()) Ads().AddCount(ChestVideo(), UsedType::FREE, 1);
  const SenenMgr& scene = Scene();
  if (!scene.IsShowAudio()) return ShowFull();
  // With HaveBoxCount at 3, this holds for 1 or 2 opened chests, not for 0 or 3.
  const bool moreToOpen = scene.OpenBoxCount() > 0 && scene.OpenBoxCount() < scene.HaveBoxCount();
  if (moreToOpen && !scene.IsBoxFree) Ads().PreShow(ChestVideo());
}

void Box::ShowFull() {
  RatingHooks& rating = Ask<RatingHooks>();
  // On a rating turn the full-screen ad is skipped even if the rating dialog may not open.
  if (!DataMgr::IsRatingTurn(Progress().awardlevel)) {
    Ads().CheckShowFull(SdkIdentify::fl_3());
  } else if (CoreDataPresenter::GameAbData().openRate() && rating.IsAllowed()) {
    rating.OpenDialog();
  }
}

void Box::DestroySelf() {
  // The ad listener captures `this`, so it is removed before the object goes.
  Ads().listener.Remove(this);
  Object().Destroy();
}

}  // namespace plummet
