#pragma once

#include <cstdint>

#include "framework/app/time/clock_record.h"
#include "platform/core/scope.h"
#include "platform/core/signal.h"

namespace plummet {

// The game's own clock, in Unix seconds. It is unknown until the time source answers, at the start and again
// after every resume; between answers it counts by itself. It measures absences and detects each new local
// day.
class SDateManager {
 public:
  static SDateManager& instance() { return Single<SDateManager>(); }
  void CheckInit();

  // An owner has at most one callback of each kind.
  void AddNewDayCallback(Owner owner, std::function<void()> callback);
  void AddTimeUpdateCallback(Owner owner, std::function<void(int64_t)> callback);
  // The time source, which answers through OnTimeResponse.
  void AddRequestServerTimeImpl(Owner owner, std::function<void()> callback);
  void RemoveNewDayCallback(Owner owner) { newDay_.Disconnect(owner); }
  void RemoveTimeUpdateCallback(Owner owner) { timeUpdate_.Disconnect(owner); }
  void RemoveRequestServerTimeImpl(Owner owner) { timeSource_.Disconnect(owner); }

  bool requestTimeOk() const { return requestTimeOk_; }
  int64_t countdownNewDay() const { return countdownNewDay_; }
  int64_t offlineTime() const { return offlineTime_; }
  float playTime() const { return static_cast<float>(data_.playTime); }

  void Update();
  void OnSecondTick();
  void EnterForeground();

  void RequestTime();
  // Starts the wait for the next request again.
  void SendGetTimeRequest();
  int CalcRequestTimeInterval() const;
  // 0 is a failed request.
  void OnTimeResponse(int64_t time);
  // The clock never goes back while it is known.
  void SetCurrentTime(int64_t time);

  void SaveData();
  void OnNewDay() { newDay_.Emit(); }
  // The first local midnight after the time, without daylight saving.
  static int64_t GetNextNewDayWithLocalTime(int64_t time);

 private:
  void BeginNewDay();

  GameTimeData data_;
  bool isInit_ = false;
  bool isDirty_ = false;
  int64_t lastSaveTime_ = 0;

  int64_t curTime_ = 0;
  int64_t offlineTime_ = 0;
  int64_t nextNewDay_ = 0;
  int64_t countdownNewDay_ = 0;
  float sinceSecondTick_ = 0;

  bool requestTimeOk_ = false;
  int requestCount_ = 0;
  int sinceRequest_ = 0;
  int requestInterval_ = 0;

  Signal<> newDay_;
  Signal<int64_t> timeUpdate_;
  Signal<> timeSource_;
};

}  // namespace plummet
