#pragma once

#include <functional>
#include <optional>

#include "platform/core/port.h"

// What the gameplay asks of the screens above it. Each need is answered through Port<Need>; while one is
// unplugged, its own empty bodies answer.
namespace plummet {

namespace ui {
class Panel;
}
struct HybridData;
struct MainData;
struct MultipleRewardData;

template <class Need>
Need& Ask() {
  Need* answer = Port<Need>::Find();
  return answer ? *answer : Single<Need>();
}

// The heads-up display. Apart from the first four, these are MainView's operations of the same names.
class GameHud {
 public:
  virtual ~GameHud() = default;

  // Once, over the first attempt.
  virtual void Open(const MainData&) {}
  // The view's component, which the coin labels are added to.
  virtual ui::Panel* ViewComponent() { return nullptr; }
  // The fire gauge appears, and is marked as full.
  virtual void ShowGauge() {}
  virtual void SetPowerFull() {}

  virtual void RefreshData(const MainData&) {}
  virtual void RefreshGoal(int /*count*/) {}
  virtual void StartUI() {}
  virtual void EndUI() {}
  virtual void StartView() {}
  virtual void HideView() {}
  virtual void ShowAward() {}
  virtual void CheckShowPlayTips() {}
  virtual void ShowEffect() {}
  virtual void HideEffect() {}
  virtual void ShowPowerTips() {}
  virtual void ResetSlider() {}
};

// The dialogs that end an attempt. They lead on through GameMgr, or through PlayerMgr::Resurrection.
class ResultDialogs {
 public:
  virtual ~ResultDialogs() = default;

  virtual void OpenReviveOffer() {}                           // GameOverView
  virtual void OpenScore() {}                                 // SettleView
  virtual void OpenLevelReward(const MultipleRewardData&) {}  // GetAwardView
  virtual void OpenChestChoice() {}                           // BounsView
  // HybridView. `closed` is to be called when it closes, and is safe to call after the level has gone.
  virtual void OpenChestReward(const HybridData&, std::function<void()> /*closed*/) {}
  // HideBtn of BounsView, if that is open.
  virtual void HideChestContinue() {}
  // Closes BounsView, if that is open.
  virtual void CloseChestChoice() {}
};

// The prize wheel.
class WheelHooks {
 public:
  virtual ~WheelHooks() = default;

  virtual void InitConfig() {}
  virtual void AddTurnTask() {}
};

// The race. Apart from the first two, these are its presenter's operations of the same names.
class RaceHooks {
 public:
  virtual ~RaceHooks() = default;

  // GetDiamondPercent while a race is running, and nothing otherwise.
  virtual std::optional<double> RunningDiamondPercent() { return std::nullopt; }
  // Closes the view "TimeLimitTotalView", if it is open.
  virtual void CloseHeadBar() {}

  virtual void InitConfig() {}
  virtual void AddActivictyLevel() {}
  virtual void TriggerState() {}
  virtual void TriggerActivity() {}
  virtual void FinshAward() {}
  virtual void PauseActivicty() {}
  virtual void ReuseActivicty() {}
};

// The rating prompt.
class RatingHooks {
 public:
  virtual ~RatingHooks() = default;

  // Whether AllowShowEvaluate has no objection.
  virtual bool IsAllowed() { return false; }
  virtual void OpenDialog() {}
};

}  // namespace plummet
