#pragma once

#include <functional>

#include "framework/app/root/presenter.h"
#include "screens/race/race_data.h"

namespace plummet {

struct TimeLimitConfig;

// A race against the clock and a simulated opponent, in which a pot of diamonds is split by the levels that
// each has won. It is offered at a trigger level, runs on the one-second tick, and catches up after a
// restart.
class TimeLimitPrecenter : public Presenter<TimeLimitPrecenter> {
 public:
  std::string logTag() const override { return "TimeLimitPrecenter"; }
  void OnInit() override;
  // When the main scene starts.
  void InitConfig();
  // Whether there are races at all.
  bool IsPK() const;

  // Shows the race that is running or has ended, or offers a new one if this is the trigger level.
  void TriggerActivity();
  // Remembers an offer that has to wait for the rating prompt.
  void TriggerState();
  void StartActivity();
  // Shows the result of an ended race, and sets the next trigger level.
  void FinshAward();
  // Pays the player's share of an ended race, whoever won it.
  void GetAward();

  // A level was won; the debug panel is about to jump to one.
  void AddActivictyLevel();
  void JumpLevel(int level);

  // The diamond share with what the player is expected to win, so that other rewards allow for it.
  double GetDiamondPercent() const;

  const TimeLimitData& GetData() const;
  bool IsStart() const { return GetData().isstart; }
  void IsStart(bool running) { Change().isstart = running; }
  bool IsFinsh() const { return GetData().isfinsh; }
  void IsFinsh(bool ended) { Change().isfinsh = ended; }
  bool IsTrigger() const { return GetData().istrigger; }
  bool IsAnim() const { return GetData().isanim; }
  void IsAnim(bool due) { Change().isanim = due; }
  static int Level();

  // It is told the seconds left at every tick. There is one at most; wrap it in Bound.
  void UpdateTimeCallBack(std::function<void(int64_t)> callback) { _callback = std::move(callback); }

  // The race neither stops nor catches up while the application is in the background.
  void PauseActivicty() {}
  void ReuseActivicty() {}
  static int64_t GetTimestampToSeconds();

 private:
  // The record, which is then saved in the next frame.
  static TimeLimitData& Change();
  void Explain(const auto&... values) const { Util::LogDebug(logTag(), values...); }

  void Offer(const TimeLimitConfig& tier);

  // race_clock.cpp
  void OnUpdate();
  void RestoreActivicty();
  void OfflineGame();
  void FinshActivity();
  void RefreshAI();
  void RefreshAward();

  std::function<void(int64_t)> _callback;
  bool _isreserveoffline = false;  // this run has no time away to catch up on
  bool _restoreactivicty = false;  // this run has brought back the saved race's views
};

}  // namespace plummet
