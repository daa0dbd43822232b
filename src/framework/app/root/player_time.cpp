/*
 * Ties the root to the game clock. The clock asks for the time through RequestServerTime and is
 * answered through OnTimeResponse; its update callback stores the time in curTime_ and tells
 * presenters of long absences, and another passes on new days.
 */
#include "framework/app/root/needs.h"
#include "framework/app/root/presenter.h"
#include "framework/app/time/game_clock.h"
#include "platform/core/port.h"

namespace plummet {
namespace {

constexpr int64_t kShortestReportedAbsence = 11;

SDateManager& Clock() { return SDateManager::instance(); }

int64_t NetworkSeconds() {
  NetworkTime* network = Port<NetworkTime>::Find();
  // Milliseconds are cut to whole seconds, 1999 to 1. Zero stands for an unknown time, which
  // isTimeOk rejects by asking for at least 1.
  return network && network->HadInitNtpTime() ? network->GetCurrentNtpTime() / 1000 : 0;
}

}  // namespace

bool SPlayer::isTimeOk() { return curTime() >= 1 && Clock().requestTimeOk(); }
float SPlayer::totalPlayTime() { return Clock().playTime(); }
float SPlayer::offlineTime() { return static_cast<float>(Clock().offlineTime()); }
int64_t SPlayer::countdownNewDay() { return Clock().countdownNewDay(); }

void SPlayer::SetUpClock() {
  Clock().CheckInit();
  Clock().AddNewDayCallback(this, [this] { OnNewDay(); });
  Clock().AddTimeUpdateCallback(this, [this](int64_t time) { OnTimeUpdate(time); });
  Clock().AddRequestServerTimeImpl(this, [this] { RequestServerTime(); });
}

void SPlayer::RequestServerTime() {
  // With network time chosen, the local clock never steps in: an unready network answers 0.
  ResponseServerTime(useNetworkTime_ ? NetworkSeconds() : Util::localTimeStamp());
}

void SPlayer::ResponseServerTime(int64_t time) { Clock().OnTimeResponse(time); }

void SPlayer::OnTimeUpdate(int64_t time) {
  curTime_ = time;
  const int64_t away = Clock().offlineTime();
  // An absence of 10 seconds is dropped, one of 11 is reported.
  if (away < kShortestReportedAbsence || !isInitAllPresenter_) return;
  for (SPresenter* presenter : Presenters()) presenter->OnOfflineTimeTick(away);
}

void SPlayer::OnNewDay() {
  Util::Trace("Player:on new day:{}", curTime_);
  for (SPresenter* presenter : Presenters()) presenter->OnNewDay();
  listener_.EmitEvent(EventType::OnNewDay);
}

}  // namespace plummet
