/*
 * Counts a clock forward from frame time and corrects it with the answers of a time source. Update
 * turns frames into second ticks; a tick advances the clock, asks for the time again when the wait
 * is over, and saves a changed record. Ticks and answers both go through SetCurrentTime, which
 * measures absences, detects a new day and calls the listeners. CheckInit has to come first,
 * because it loads the record and the midnight that these steps compare with.
 */
#include "framework/app/time/game_clock.h"

#include <algorithm>

#include "framework/app/saves/data_manager.h"
#include "framework/app/util/util.h"
#include "platform/core/time.h"

namespace plummet {
namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kShortestAbsence = 10;
constexpr double kLongestRequestWait = 10;
// After this many requests the wait between them is the longest.
constexpr int kManyRequests = 10;

template <class... Args>
void Replace(Signal<Args...>& signal, Owner owner, std::function<void(Args...)> callback) {
  // Disconnecting first keeps an owner to one callback; an empty callback therefore just removes
  // the old one.
  signal.Disconnect(owner);
  if (callback) signal.Connect(owner, std::move(callback));
}

}  // namespace

void SDateManager::CheckInit() {
  if (std::exchange(isInit_, true)) return;
  data_ = GameTimeData::Load();
  if (data_.createTime == 0) data_.createTime = Util::localTimeStamp();
  lastSaveTime_ = data_.time;
  // Worked out from the saved time, not the present one, so a midnight that passed between runs
  // shows at the first answer.
  nextNewDay_ = GetNextNewDayWithLocalTime(data_.time);
  SendGetTimeRequest();
}

void SDateManager::AddNewDayCallback(Owner owner, std::function<void()> callback) {
  Replace(newDay_, owner, std::move(callback));
}

void SDateManager::AddTimeUpdateCallback(Owner owner, std::function<void(int64_t)> callback) {
  Replace(timeUpdate_, owner, std::move(callback));
}

void SDateManager::AddRequestServerTimeImpl(Owner owner, std::function<void()> callback) {
  Replace(timeSource_, owner, std::move(callback));
}

void SDateManager::Update() {
  sinceSecondTick_ += Time::Delta();
  if (sinceSecondTick_ < 1) return;
  // One second is taken per call: after a frame of 3.5 seconds, 2.5 stay for the following updates
  // to tick off.
  sinceSecondTick_ -= 1;
  OnSecondTick();
}

void SDateManager::OnSecondTick() {
  if (requestTimeOk_ && curTime_ != 0) {
    ++data_.playTime;
    SetCurrentTime(curTime_ + 1);
  }
  if (++sinceRequest_ >= requestInterval_) {
    // The request raises the count before the next wait is worked out from it.
    RequestTime();
    SendGetTimeRequest();
  }
  if (isDirty_) SaveData();
}

void SDateManager::EnterForeground() {
  requestCount_ = 0;
  // Zero means unknown, so the next answer is accepted even if it lies before the time counted so
  // far.
  curTime_ = 0;
  requestTimeOk_ = false;
  RequestTime();
}

void SDateManager::RequestTime() {
  ++requestCount_;
  Util::Trace("DateManager->requestTime:{}, interval:{}", requestCount_, requestInterval_);
  timeSource_.Emit();
}

void SDateManager::SendGetTimeRequest() {
  sinceRequest_ = 0;
  requestInterval_ = CalcRequestTimeInterval();
}

int SDateManager::CalcRequestTimeInterval() const {
  const double count = requestCount_;
  // The wait grows with the square of the count: 1 gives 1 second, 3 gives 3, 5 gives 8, and from
  // 6 on it is 10. A count of 0 gives no wait, so the first tick after CheckInit sends a request.
  return count == 0 ? 0 : static_cast<int>(std::min(kLongestRequestWait, count * count * 0.3 + 1));
}

void SDateManager::OnTimeResponse(int64_t time) {
  Util::Trace(
      "DateManager->OnTimeResponse:{0}, curTime:{1}, nextNewDate:{2},ct:{0}, nt:{3}, requestCount:{4}", time,
      Util::TimeLogStr(time), Util::TimeLogStr(nextNewDay_), nextNewDay_, requestCount_);
  if (time == 0) return;
  // Once an answer has come, the count is at least ten, so the waits worked out from now on are
  // the longest.
  if (requestCount_ < kManyRequests) requestCount_ += kManyRequests;
  sinceSecondTick_ = 0;
  requestTimeOk_ = true;
  SetCurrentTime(time);
}

void SDateManager::SetCurrentTime(int64_t time) {
  if (time < GameTimeData::kEarliestTime || time < curTime_) return;
  const bool wasUnknown = curTime_ == 0;
  // A record with the default time has no earlier save to measure from, so its absence becomes 0.
  if (data_.time == GameTimeData::kEarliestTime) lastSaveTime_ = time;
  if (data_.createTime == 0) data_.createTime = data_.time;

  // Ticks save the record each second, so this is normally 1 and grows only when ticks were
  // missed.
  offlineTime_ = time - lastSaveTime_;
  const bool wasAway = offlineTime_ >= kShortestAbsence;
  if (wasAway) Util::Trace("DateManager-> set offline time:{}", offlineTime_);

  curTime_ = data_.time = time;
  isDirty_ = true;
  const bool isNewDay = time >= nextNewDay_;
  // The midnight moves on before the countdown uses it, and listeners run last, when the new state
  // is already saved.
  if (isNewDay) BeginNewDay();
  countdownNewDay_ = nextNewDay_ - time;

  if (wasUnknown || wasAway || isNewDay) SaveData();
  timeUpdate_.Emit(time);
  if (isNewDay) OnNewDay();
}

void SDateManager::BeginNewDay() {
  Util::Trace("DateManager->NewDay curTime:{}, nextNewDay:{}, offlineTime:{}", Util::TimeLogStr(curTime_),
              Util::TimeLogStr(nextNewDay_), offlineTime_);
  nextNewDay_ = GetNextNewDayWithLocalTime(curTime_);
  Util::Trace("DateManager->NextNewDay Time:{}", Util::TimeLogStr(nextNewDay_));
}

void SDateManager::SaveData() {
  lastSaveTime_ = data_.time;
  data_.Store();
  SDataManager::NeedFlushData();
  isDirty_ = false;
}

int64_t SDateManager::GetNextNewDayWithLocalTime(int64_t time) {
  // The second remainder keeps the result from 0 to 86399 for negative times too. With an offset
  // of 3600, time 100000 is 17200 past midnight, and the result is 169200. A time exactly at
  // midnight gives the following one.
  const int64_t sinceMidnight = ((time + Time::StandardUtcOffset()) % kDay + kDay) % kDay;
  return time - sinceMidnight + kDay;
}

}  // namespace plummet
