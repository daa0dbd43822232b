/*
 * Runs the loading screen and decides when the main scene may take over. OnStart sets two timers:
 * one starts the background load after a short delay, the other calls CheckSkipLoading each
 * second, which leads to CheckFinishLoading. Passing that check sets _hasSwitchScene; OnUpdate,
 * which also drives the timers, then activates the scene as soon as its load is ready. Ticking the
 * consent box runs the same check at once.
 */
#include "services/loading/loading_scene.h"

#include "framework/app/root/player.h"
#include "framework/app/util/util.h"
#include "platform/core/application.h"
#include "platform/core/numbers/saturate.h"
#include "platform/core/time.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/preferences.h"
#include "platform/ui/scene_panel.h"
#include "platform/ui/widgets/text.h"
#include "services/language/language_manager.h"
#include "services/loading/privacy_dialog.h"
#include "services/sdk/sdk.h"
#include "services/sdk/sdk_track.h"

namespace plummet {
namespace {

constexpr const char* kLaunchCountKey = "start_page_enterGameCount";
constexpr const char* kConsentKey = "start_page_enterAgree";
constexpr float kLoadDelay = 0.2f;
constexpr int kFirstLaunchSeconds = 15;
constexpr int kUsualSeconds = 3;
constexpr int kCheckInterval = 2;

void Note(const auto&... values) { Util::LogDebug("LoadingScene", values...); }

int CountLaunch() {
  const int count = SaturatedSum(Preferences::GetInt(kLaunchCountKey), 1);
  Preferences::Set(kLaunchCountKey, count);
  Preferences::Save();
  Note("进入次数", count);
  return count;
}

void StoreConsent() {
  Preferences::Set(kConsentKey, 1);
  Preferences::Save();
}

// On iOS the tick is not asked for, and the check goes straight on.
bool needAgree() { return !Util::IsIOS(); }

}  // namespace

void LoadingScene::OnCreate() { SPlayer::instance().CheckInit(); }

void LoadingScene::OnStart() {
  _timer.SetTimer(
      kLoadDelay, [this] { LoadMainScene(); }, "", 1);
  _view = Object().Get<ui::ScenePanel>().Content();
  _view->Get<ui::Text>("gText").SetVariable("AppName", Sdk::GetAppName());
  SdkTrack::Track512Commit("s_load");

  // CountLaunch raises the stored count, so it must run once per start; a result of 1 selects the
  // 15 second wait, other counts the 3 second one.
  const bool isFirstLaunch = CountLaunch() == 1;
  ShowPanel(isFirstLaunch);
  if (isFirstLaunch) Note("首次登录", "yes");
  _timeNeedForLoad = isFirstLaunch ? kFirstLaunchSeconds : kUsualSeconds;
  Note(fmt::format("m_loadTime = {}", _timeNeedForLoad));
  // Needs ShowPanel to have run, since that sets the _progress this reads.
  ShowBarAction(_timeNeedForLoad);

  _timer.SetTimer(
      1, [this] { CheckSkipLoading(); }, "CheckSkipLoading", STimer::kForever);
  LanguageMgr::AddObserver(_view);
}

void LoadingScene::ShowPanel(bool isFirstLaunch) {
  _view->GetController("platform").Select(Util::IsIOS() ? "ios" : "android");
  _view->GetController("isFirstOpen").Select(isFirstLaunch ? "yes" : "no");
  _progress = _view->Get<ui::ProgressBar>("m_proBar");
  _progress->SetValue(0);

  _agreeBtn = _view->Get<ui::Panel>("mTextBtnNode.m_btn");
  _agreeBtn->OnClick(this, [this] { ClickTicked(); });
  // The line shows until consent is stored as 1. _agreeTicked starts out true, so the consent
  // check stops the player after the box has been unticked.
  ShowConsentLine(Preferences::GetInt(kConsentKey) != 1);
  for (const char* text : {"mTextBtnNode.textYes", "mTextBtnNode.textNo"})
    _view->Get(text).On(ui::Event::Link, this, ClickText);
}

void LoadingScene::ShowConsentLine(bool shown) {
  _view->Get<ui::Panel>("mTextBtnNode").GetController("tab").Select(shown ? "no" : "yes");
  _agreeBtn->SetVisible(shown);
}

void LoadingScene::ShowBarAction(int seconds) {
  // The old tween must stop first, or two would write to the bar. The new one starts from the
  // value now shown, so a shortened wait does not make the bar jump back, and it ends at 99
  // because OnUpdate sets 100 when the scene is let in.
  barTween_.Kill();
  barTween_ = Tween::FromTo(this, _progress->GetValue(), 99.0, seconds, [this](double value) {
                _progress->SetValue(value);
              }).SetEase(Ease::OutQuad);
}

void LoadingScene::LoadMainScene() {
  Util::Trace("GetItemAsset->LoadMainResource");
  loadStartTime_ = Time::Now();
  _load = Scenes::LoadInBackground("MainScene");
  if (!_load) throw FatalError{"The game cannot start without Scenes/MainScene.json"};
  // Holds the loaded scene back until OnUpdate finds that the player may enter.
  _load->allowActivation = false;
}

void LoadingScene::OnUpdate() {
  _timer.Update(Time::Delta());
  if (_load && !_load->failure.empty()) throw FatalError{"The game cannot start: " + _load->failure};
  if (!_load || _load->progress < SceneLoad::kReady) return;

  // exchange gives the old value, so the finish is traced once although this runs every frame.
  if (!std::exchange(_isLoadSceneFinish, true))
    Util::Trace("GetItemAsset->finish:{:.2f}", Time::Now() - loadStartTime_);
  // Either the load or the player may be ready first; this waits for both. Setting allowActivation
  // also keeps the block from running again.
  if (_hasSwitchScene && !_load->allowActivation) {
    barTween_.Kill();
    _progress->SetValue(100);
    _load->allowActivation = true;
  }
}

// Once the native layer is ready, a long wait is cut short.
void LoadingScene::CheckSkipLoading() {
  ++_timeRunFromStart;
  if (!_hasSDKLoadingReady && Sdk::IsSdkReady()) {
    _hasSDKLoadingReady = true;
    // On a first launch with the layer ready at second 4, 15 - 4 = 11 exceeds 3, so the wait
    // becomes 7 and the bar covers its remainder in 3 seconds. A usual wait of 3 is left as it is.
    if (_timeNeedForLoad - _timeRunFromStart > kUsualSeconds) {
      _timeNeedForLoad = _timeRunFromStart + kUsualSeconds;
      Note(fmt::format("CheckSkipLoading m_loadTime = {}", _timeNeedForLoad));
      ShowBarAction(kUsualSeconds);
    }
  }
  // Checks fall on even seconds: with a wait of 3, the one at second 2 is turned down while the
  // bar runs, and the one at 4 gets past the countdown.
  if (_timeRunFromStart % kCheckInterval == 0) CheckFinishLoading();
}

void LoadingScene::CheckFinishLoading() {
  if (_hasSwitchScene) return Note("已切换场景");
  // Either a finished bar or enough elapsed seconds ends the countdown.
  if (barTween_.IsActive() && _timeRunFromStart < _timeNeedForLoad) {
    return Note("倒计时没走完", _timeRunFromStart, _timeNeedForLoad);
  }
  if (needAgree() && !_agreeTicked) return AskForConsent();

  _hasSwitchScene = true;
  StoreConsent();
  SdkTrack::Track512Commit("s_load_end");
  Note("进入游戏", _timeRunFromStart);
}

void LoadingScene::AskForConsent() {
  Note("没点勾");
  // The check repeats while consent is lacking, so an open dialog must not be opened again.
  if (LoadingPrivacyDialog::isShowing()) return Note("窗口显示中");

  auto& dialog = LoadingPrivacyDialog::OpenDialog();
  dialog.onCancelEnter = [] {
    if (Util::IsAndroid()) Application::Get().quitRequested = true;
  };
  // Whatever the box shows by now, confirming ticks it and lets the player in.
  dialog.onConfirmEnter = Bound(this, [this] {
    StoreConsent();
    Tick(true);
  });
}

void LoadingScene::ClickTicked() { Tick(!_agreeTicked); }

// Unticking just updates the box. Ticking also hides the consent line and the button, then checks
// at once instead of waiting for the timer; if the countdown still runs, a later check lets the
// player in.
void LoadingScene::Tick(bool ticked) {
  _agreeTicked = ticked;
  _agreeBtn->GetController("state").Select(_agreeTicked ? "ok" : "no");
  if (!_agreeTicked) return;
  ShowConsentLine(false);
  CheckFinishLoading();
}

}  // namespace plummet
