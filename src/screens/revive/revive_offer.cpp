/*
 * Runs the offer from the ball's death to either a revival or the score screen. Entering shows the
 * card page or the video page and starts the countdown. A card or a watched video ends in Revive;
 * running out of time or declining ends in GiveUp. Asking for a video can pause the countdown,
 * which goes on when the video is over and the offer is still open.
 */
#include "screens/revive/revive_offer.h"

#include "framework/app/sound/audio_manager.h"
#include "game/game_manager.h"
#include "game/track_level.h"
#include "screens/kelvo_sdk.h"
#include "screens/revive/score_dialog.h"
#include "screens/videos.h"
#include "services/sdk/ads/ad_presenter.h"
#include "services/wallet/reward_presenter.h"

namespace plummet {

void GameOverView::OnEnter() {
  TrackLevel(TrackConfig::level_countdown);
  Child("_count").SetText(std::to_string(_CountTime));
  Child("_continue._count").SetText(std::to_string(KelvoSdk::Card()));
  const bool hasCard = KelvoSdk::Card() > 0;
  SelectPage("c1", hasCard ? "card" : "audio");
  // A player with a card is offered that instead, so no video is prepared for them.
  if (!hasCard) PrepareVideo(SdkIdentify::ji_2());
  OnVideoWatched(this, SdkIdentify::ji_2(), [this] { Revive(); });
  RunCountdown();
}

void GameOverView::InitTouchListener() {
  AddButtonClick("_continue", &GameOverView::ReviveByCard);
  AddButtonClick("_audio", &GameOverView::RequestVideo);
  AddButtonClick("_nothanks", &GameOverView::Decline);
}

void GameOverView::RunCountdown() {
  // Called on entering and again after a video. The check keeps a closed offer from counting on
  // and a running countdown from being doubled. The number left is kept in _CountTime, so a
  // countdown stopped during its 2 resumes at 2, with a full second.
  if (isOpen() && !countdown_.IsRunning()) countdown_ = StartRoutine(this, Countdown());
}

Routine GameOverView::Countdown() {
  while (_CountTime > 0) {
    SAudioManager::PlayUISound(GameMgr::Get().ResourceMgr.CountDown);
    contentPane().GetTransition("second").Play();
    co_await Seconds(1);
    Child("_count").SetText(std::to_string(--_CountTime));
  }
  GiveUp();
}

void GameOverView::ReviveByCard() {
  RewardPresenter::Instance().Cost(RewardItemType::Amazon, 1, SpendWay::Redeem);
  TrackLevel(TrackConfig::level_revival);
  Revive();
}

void GameOverView::RequestVideo() {
  // A stopped countdown marks a pending request, so further taps are dropped until it runs again.
  if (!countdown_.IsRunning()) return;  // one is on its way
  // The countdown waits, or a video watched to its end would come too late.
  if (AdSdkPresenter::Instance().OnVideoOver(SdkIdentify::ji_2(), this, [this] { RunCountdown(); })) {
    countdown_.Stop();
    contentPane().GetTransition("second").Stop();
  }
  KelvoSdk::CheckShowReward(SdkIdentify::ji_2());
}

void GameOverView::Revive() {
  GameMgr::Get().PlayerMgr.Resurrection();
  Close();
}

void GameOverView::Decline() {
  // This belongs to a tap on the button; a countdown that runs out goes straight to GiveUp.
  KelvoSdk::CheckShowFull(SdkIdentify::fl_1());
  GiveUp();
}

void GameOverView::GiveUp() {
  TrackLevel(TrackConfig::stage_finish);
  TrackLevel(TrackConfig::stage_show);
  // Opened before this dialog closes, so that DeathDialog still counts more than one dialog and
  // shows the score without its delay.
  SettleView::OpenDialog();
  Close();
}

}  // namespace plummet
