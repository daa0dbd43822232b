#pragma once

#include <memory>

#include "framework/app/time/timer.h"
#include "platform/scene/component.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"
#include "platform/ui/widgets/progress_bar.h"

namespace plummet {

// The first scene. It boots the application and loads the main scene in the background, which it lets in once
// its bar has run and the player consents to the privacy policy and the terms of use.
class LoadingScene : public Component {
 public:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  // The loading screen shows no amounts.
  void UpdateCurrency() {}

 private:
  void ShowPanel(bool isFirstLaunch);
  void ShowConsentLine(bool shown);
  void ShowBarAction(int seconds);
  void LoadMainScene();

  void CheckSkipLoading();
  void CheckFinishLoading();
  void AskForConsent();
  void ClickTicked();
  void Tick(bool ticked);

  STimer _timer;
  Handle<ui::Panel> _view;
  Handle<ui::ProgressBar> _progress;
  Handle<ui::Panel> _agreeBtn;

  Tween barTween_;
  int _timeNeedForLoad = 1;
  int _timeRunFromStart = 0;
  bool _hasSDKLoadingReady = false;
  bool _agreeTicked = true;
  bool _hasSwitchScene = false;  // the bar has run and consent is given

  std::shared_ptr<SceneLoad> _load;
  double loadStartTime_ = 0;
  bool _isLoadSceneFinish = false;
};

}  // namespace plummet
