/*
 * Drives the game's clock in frames of one second against a fake network time and records what it
 * reports. The network notes when it was asked and can be unreachable or wrong by a drift; the
 * calendar presenter collects new days and absences. Tests move time by ticking, by pausing and
 * resuming, or by a restart, and then compare the collected lists with exact seconds. The last
 * record of the clock lives in the preferences, so it carries over from one run to the next.
 */
#include <cstdlib>

#include "framework/app/root/needs.h"
#include "framework/app/root/presenter.h"
#include "framework/app/time/game_clock.h"
#include "platform/core/data/base64.h"
#include "platform/core/port.h"
#include "platform/core/time.h"
#include "platform/storage/preferences.h"
#include "support/root_test.h"

namespace plummet {
namespace {

using testing::ElementsAre;

struct Network : NetworkTime {
  bool HadInitNtpTime() override {
    askedAt.push_back(static_cast<int>(Time::Now()));
    return reachable;
  }
  // The drift is in seconds, while both clocks count in milliseconds.
  int64_t GetCurrentNtpTime() override { return Time::UnixMillis() + drift * 1000; }

  bool reachable = true;
  int64_t drift = 0;
  std::vector<int> askedAt;
};

struct Calendar : Presenter<Calendar> {
  void OnInit() override {}
  void OnNewDay() override { newDays.push_back(SPlayer::curTime()); }
  void OnOfflineTimeTick(int64_t seconds) override { absences.push_back(seconds); }

  std::vector<int64_t> newDays;
  std::vector<int64_t> absences;
};

class Clock : public RootTest {
 protected:
  // Both are put in place before the boot, so the first tick already meets them. The pointers
  // belong to the current run: after a restart the calendar starts with empty lists.
  void BeforeBoot() override {
    network = &Port<NetworkTime>::Plug<Network>();
    calendar = &Calendar::Instance();
  }

  // Frames of exactly one second keep the times noted in askedAt whole.
  void Tick(int seconds = 1) {
    while (seconds-- > 0) engine->Frame(1);
  }

  Network* network = nullptr;
  Calendar* calendar = nullptr;
};

TEST_F(Clock, AsksMoreAndMoreRarelyAndStaysUnknownWithoutAnAnswer) {
  network->reachable = false;
  Tick(40);
  // The gaps between the questions are 1, 2, 3, 5, 8 and then 10 seconds, where they stay.
  EXPECT_THAT(network->askedAt, ElementsAre(1, 2, 4, 7, 12, 20, 30, 40));
  EXPECT_FALSE(SPlayer::isTimeOk());

  SPlayer::useNetworkTime(false);
  Tick(10);
  EXPECT_TRUE(SPlayer::isTimeOk());
  EXPECT_EQ(SPlayer::curTime(), kStartTime + 50);
}

TEST_F(Clock, CountsByItselfAndGoesBackOnlyAfterAResume) {
  Tick();
  network->drift = -100;
  Tick(20);
  // With answers the clock asks every ten seconds. The later answers lie 100 seconds back and are
  // not followed until the resume, when 21 - 100 gives -79.
  EXPECT_THAT(network->askedAt, ElementsAre(1, 11, 21));
  EXPECT_EQ(SPlayer::curTime(), kStartTime + 21);
  EXPECT_EQ(FromBase64(Preferences::GetString("S_GameTimeData")),
            fmt::format("{},{},20,0", kStartTime + 21, kStartTime));
  Pause();
  Resume();
  EXPECT_EQ(SPlayer::curTime(), kStartTime - 79);
}

// Ten seconds away is still no absence, and the hour is reported once despite the three ticks
// after it. After the kill, 499 seconds away and the first tick make 500.
TEST_F(Clock, ReportsAbsencesOfMoreThanTenSecondsOnce) {
  Tick();
  for (int away : {10, 3600}) {
    Pause();
    Resume(away);
    Tick(3);
  }
  EXPECT_THAT(calendar->absences, ElementsAre(3600));
  KillAndRestart(499);
  Tick();
  EXPECT_THAT(calendar->absences, ElementsAre(500));
  EXPECT_THAT(calendar->newDays, ElementsAre());
}

TEST_F(Clock, ANewDayComesOnTheFirstRunAndAtMidnight) {
  constexpr int64_t kMidnight = kStartTime + 12 * 3600;
  Tick();
  Pause();
  // One second has passed already, so the resume lands 3 seconds before midnight. Five ticks later
  // it is 2 seconds past, which leaves 86400 - 2.
  Resume(kMidnight - kStartTime - 4);
  Tick(5);
  EXPECT_THAT(calendar->newDays, ElementsAre(kStartTime + 1, kMidnight));
  EXPECT_EQ(SPlayer::countdownNewDay(), 86400 - 2);
}

// In a TZ text the sign is reversed: "EAST-8" lies eight hours ahead of UTC. There 20:00 UTC of
// the day before is 04:00, and the next midnight falls at 16:00 UTC. A time exactly at midnight
// yields the following one, 24 hours on.
TEST_F(Clock, MidnightIsLocal) {
  constexpr int64_t kDay = 1555113600;  // 2019-04-13 00:00 UTC
  const auto midnightAfter = [](const char* zone, int hour) {
    setenv("TZ", zone, 1);
    tzset();
    return (SDateManager::GetNextNewDayWithLocalTime(kDay + hour * 3600) - kDay) / 3600;
  };
  EXPECT_EQ(midnightAfter("EAST-8", -4), 16);
  EXPECT_EQ(midnightAfter("WEST+5", 2), 5);
  EXPECT_EQ(midnightAfter("UTC", 0), 24);
}

TEST_F(Clock, AnUnreadableRecordIsSetAside) {
  // One text has a field that is no number; the others hold the largest and the smallest 64-bit
  // value as a time. None of them may turn into an absence.
  for (const char* text : {"1700000000,1,x,0", "9223372036854775807,1,1,0", "-9223372036854775808,1,1,0"}) {
    const std::string bad = ToBase64(text);
    Preferences::Set("S_GameTimeData", bad);
    QuitAndRestart();
    Tick();
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1)) << text;
    EXPECT_EQ(Preferences::GetString("S_GameTimeData.bad"), bad);
    EXPECT_THAT(calendar->absences, ElementsAre());
  }
}

}  // namespace
}  // namespace plummet
