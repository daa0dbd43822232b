/*
 * Plays the timed level race against a simulated opponent through the real dialogs and checks
 * offer, running, payout and what a restart keeps. Tests either play up to the first race or store
 * a prepared TimeLimitData before launch, because the saved state has to be there when the game
 * starts. From then on they read progress back from the TimeLimitPrecenter singleton. The last
 * test checks the clock text alone, without launching the game.
 */
#include "activity_test.h"
#include "platform/storage/preferences.h"
#include "screens/race/race_presenter.h"
#include "screens/race/scoreboard.h"
#include "services/wallet/reward_presenter.h"

namespace plummet {
namespace {

using testing::Contains;

constexpr int kDay = 86400;

class RaceTest : public ActivityTest {
 protected:
  static const TimeLimitData& Race() { return TimeLimitPrecenter::Instance().GetData(); }

  // Builds a race already under way with an even 500 to 500 split. One opponent level per 30
  // seconds is what the catch-up test counts on, and aisecendtime is set beyond the race times
  // used here.
  static TimeLimitData Running(int64_t secondsLeft) {
    TimeLimitData race;
    race.isstart = true;
    race.endtime = secondsLeft;
    race.remainingtime = kStartTime;
    race.nextlevel = 8;
    race.award = 1000;
    race.myaward = race.aiaward = 500;
    race.mintime = 20;
    race.maxtime = 40;
    race.changetime = 30;
    race.aisecendtime = 1000;
    return race;
  }

  // The preference and the race must both be stored before LaunchAt, which starts the game on
  // them.
  void LaunchWith(const TimeLimitData& race, int level = 9) {
    Preferences::Set("FrsitTimeLimit", "FrsitTimeLimit");
    Store(race);
    LaunchAt(level);
  }
};

TEST_F(RaceTest, TheFirstRaceIsOfferedRunAndPaidOnce) {
  Switches(R"({"fun_rate_switch": 2})");
  LaunchAt(5);
  KillAndRestart();
  SkipLevels(1);
  EXPECT_THAT(TakeTracked(), Contains("s_pk"));
  EXPECT_EQ(TextAt("pk/time"), "00：05: 00");
  Run(1);

  // An offer that was left is made again.
  QuitAndRestart();
  Tap("TimeLimitView/go");
  Await(
      "the opponent's first level", [] { return Race().ailevel == 1; }, 90);
  SkipLevels(3);
  Run(2);
  // Three levels won against one leave a lead of two. Each is worth 3000 / 8 = 375, so an even
  // 1500 becomes 2250 against 750.
  EXPECT_EQ(TextAt("total/myaward"), "2250");
  EXPECT_EQ(TextAt("total/aiaward"), "750");
  EXPECT_FLOAT_EQ(Shown("total/n20").Width(), 0.6f * 580 + 31);

  SkipLevels(6);
  Await(
      "the result", [] { return IsOpen("TimeLimitFinshView"); }, 300);
  Run(1.5);
  EXPECT_TRUE(FindShown("timelimit/mywin"));
  EXPECT_THAT(TakeSounds(), Contains(testing::HasSubstr("017_mul_gaizhang")));
  const std::string shown = TextAt("timelimit/myaward");
  const Vec2 claim = CenterOf(Shown("TimeLimitFinshView/claim"));
  // Both taps land on the same spot, so a second payout would make the wallet differ from the
  // amount shown.
  TapAt(claim);
  TapAt(claim);
  KillAndRestart();
  EXPECT_EQ(std::to_string(Diamonds()), shown);
  EXPECT_EQ(Race().count, 1);
  // The race ends at level 6 + 3 + 6 = 15.
  EXPECT_EQ(Race().trigglelevel, 15 + 8 + 1);
}

TEST_F(RaceTest, ALaterRaceIsSizedByTheDiamondShareAndStartsByItself) {
  TimeLimitData saved;
  saved.count = 1;
  saved.trigglelevel = 10;
  LaunchWith(saved);
  RewardPresenter::Instance().Add(RewardItemType::Diamond, 45000);
  SkipLevels(1);
  Run(1.5);
  EXPECT_TRUE(IsOpen("TimeLimitAniView"));
  AwaitDialog("TimeLimitTotalView");
  EXPECT_EQ(Race().award, 2000);

  // Killed before its first tick, it has still only just begun.
  Step(2);
  KillAndRestart();
  Run(3);
  EXPECT_GT(Race().endtime, 280);
}

TEST_F(RaceTest, NoRaceIsOfferedNearTheGoal) {
  LaunchAt(5);
  RewardPresenter::Instance().Add(RewardItemType::Diamond, 90000);
  SkipLevels(1);
  EXPECT_FALSE(Race().istrigger);
  EXPECT_EQ(Race().trigglelevel, 6);
}

TEST_F(RaceTest, TheOpponentCatchesUpAfterARestartButOnlyToTheEnd) {
  LaunchWith(Running(620));
  AwaitDialog("TimeLimitTotalView");
  const TimeLimitData before = Race();
  QuitAndRestart(297);
  AwaitDialog("TimeLimitTotalView");
  // The 297 seconds away and the few spent running make about 300, which is 300 / 30 = 10 opponent
  // levels.
  EXPECT_NEAR(before.endtime - Race().endtime, 300, 4);
  EXPECT_EQ(Race().ailevel - before.ailevel, 10);

  QuitAndRestart(kDay);
  AwaitDialog("TimeLimitFinshView");
  // A day away counts only up to the end of the race: 620 / 30 gives 20 whole levels.
  EXPECT_EQ(Race().ailevel - before.ailevel, 20);
  EXPECT_TRUE(FindShown("timelimit/aiwin"));
  Tap("TimeLimitFinshView/claim");
  EXPECT_EQ(Diamonds(), 500);
}

TEST_F(RaceTest, TheHeadBarsClockIsClearOfTheBottom) {
  LaunchWith(Running(620));
  AwaitDialog("TimeLimitTotalView");
  Run(1);
  ExpectClearOfTheBottom("total/time");
}

TEST_F(RaceTest, TheLastTickGivesTheOpponentNothing) {
  TimeLimitData saved = Running(1);
  // The opponent's next level now falls due on the same second as the end.
  saved.aisecendtime = 1;
  LaunchWith(saved);
  AwaitDialog("TimeLimitFinshView");
  Tap("TimeLimitFinshView/claim");
  // As a second tap while the result shrinks away would.
  TimeLimitPrecenter::Instance().GetAward();
  EXPECT_EQ(Race().ailevel, 0);
  EXPECT_EQ(Diamonds(), 500);
  EXPECT_EQ(Race().count, 1);
}

TEST_F(RaceTest, AResultWaitsForTheLevelAndSurvivesARestart) {
  LaunchWith(Running(30));
  AwaitDialog("TimeLimitTotalView");
  // Breaking a block puts the level in play, which closes the dialog and holds the result back.
  BreakDownTo(BlocksLeft() - 1);
  EXPECT_FALSE(IsOpen("TimeLimitTotalView"));
  Await("the end", [] { return Race().isfinsh; });
  Run(2);
  EXPECT_FALSE(IsOpen("TimeLimitFinshView"));

  KillAndRestart();
  AwaitDialog("TimeLimitFinshView");
  EXPECT_EQ(Race().trigglelevel, 9 + 8 + 1);
}

TEST(RaceTime, MinutesDoNotCarryOver) {
  EXPECT_EQ(TimeLimitUtlis::MintuToString(125), "00：02: 05");
  // 4000 = 66 * 60 + 40, so the hours stay at 00.
  EXPECT_EQ(TimeLimitUtlis::MintuToString(4000), "00：66: 40");
}

}  // namespace
}  // namespace plummet
