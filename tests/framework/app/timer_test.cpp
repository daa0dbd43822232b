/*
 * Drives an STimer by hand through Update and checks what fires in which step. No test waits on a
 * real clock: each one adds callbacks with SetTimer, passes made-up steps and compares the marks
 * that the callbacks leave behind.
 */
#include "framework/app/time/timer.h"

#include <gmock/gmock.h>

namespace plummet {
namespace {

TEST(Timer, FiresAtItsIntervalAndCarriesTheExcess) {
  const struct {
    float interval;
    int runs;
    std::vector<float> steps;
    std::string fired;
  } cases[] = {
      {1, 2, {0.5, 0.5, 0.5, 0.5, 0.5, 0.5}, ".x.x.."},
      {1, STimer::kForever, {2.5, 0, 0, 0.5}, "xx.x"},
      {0, -1, {0, 0.1, 0.1, 0}, "..xx"},
  };
  for (const auto& test : cases) {
    STimer timer;
    std::string fired;
    timer.SetTimer(
        test.interval, [&] { fired.back() = 'x'; }, "", test.runs);
    for (float step : test.steps) {
      // The dot goes in before the update because the callback overwrites the last mark. With an
      // interval of 1 and steps 2.5, 0, 0, 0.5 the excess runs 1.5, 0.5, 0.5, 0: an update fires
      // once at most and the rest is paid out later.
      fired += '.';
      timer.Update(step);
    }
    EXPECT_EQ(fired, test.fired);
  }
}

TEST(Timer, MayBeChangedFromInsideACallback) {
  STimer timer;
  std::string said;
  const auto change = [&] {
    EXPECT_FALSE(timer.HasTimer("once"));
    timer.RemoveTimer("next");
    timer.SetTimer(
        1, [&] { said += "again"; }, "once", 1);
    timer.SetTimer(
        1, [&] { said += "dropped"; }, "dropped", 1);
    timer.RemoveTimer("dropped");
  };
  timer.SetTimer(1, change, "once", 1);
  timer.SetTimer(
      1, [&] { said += "next"; }, "next", 1);
  // "next" is due in this same update, but the callback ahead of it has removed it. The new "once"
  // has to wait a full interval.
  timer.Update(1);
  EXPECT_EQ(said, "");
  EXPECT_EQ(timer.Count(), 1);
  timer.Update(1);
  EXPECT_EQ(said, "again");
}

TEST(Timer, IsReArmedInPlaceAndStaysPaused) {
  STimer timer;
  int fired = 0;
  timer.SetTimer(
      1, [] {}, "key", STimer::kForever);
  timer.Update(1.5);
  timer.PauseTimerByKey("key");
  timer.SetTimer(
      2, [&] { ++fired; }, "key", STimer::kForever);
  timer.Update(5);
  // Re-arming drops the half second left over from the 1.5.
  EXPECT_EQ(timer.GetLeftTime("key"), 2);
  timer.ResumeTimerByKey("key");
  timer.CallTimer("key");
  timer.Update(0);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(timer.GetRunIndex("key"), 1);
}

TEST(Timer, OneThatFailsStopsAndTheOthersGoOn) {
  STimer timer;
  int failures = 0;
  timer.SetTimer(
      1,
      [&] {
        ++failures;
        throw std::runtime_error("broken");
      },
      "broken", STimer::kForever);
  std::string fired;
  timer.SetTimer(
      1, [&] { fired += 'x'; }, "", STimer::kForever);
  for (int step = 0; step < 3; ++step) timer.Update(1);
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(timer.HasTimer("broken"));
  EXPECT_EQ(fired, "xxx");
  timer.SetTimer(
      1, [&] { fired += 'y'; }, "", 1);
  timer.Update(1);
  EXPECT_EQ(fired, "xxxxy") << "it is left unlocked";
}

}  // namespace
}  // namespace plummet
