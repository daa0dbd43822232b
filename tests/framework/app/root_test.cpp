/*
 * Checks the root object that boots the presenters and drives every frame. The presenters write a
 * digit for the stage and their own letter into a shared string, which shows the order of the
 * start. Other tests cover the ticks of whole seconds, the run flag, the removal of listeners and
 * the message that the start has finished. Several small types fail on purpose, to show that one
 * failure does not stop the rest of the frame.
 */
#include "support/root_test.h"

#include "framework/app/root/presenter.h"
#include "framework/app/tweens/tw.h"
#include "platform/core/routine.h"
#include "platform/core/time.h"
#include "platform/ui/stage.h"

namespace plummet {
namespace {

using testing::ElementsAre;

std::string& Calls() { return Single<std::string>(); }

// The letter makes each instance a class of its own, with its own single object; the priority is
// fixed with it.
template <char letter, int priority = 0>
struct Probe : Presenter<Probe<letter, priority>> {
  int Priority() const override { return priority; }
  void OnAwake() override { Calls() += {'1', letter}; }
  void OnInit() override { Calls() += {'2', letter}; }
  void OnEnter() override { Calls() += {'3', letter}; }
  void OnSecondTick() override { ++seconds; }

  SEventDispatch<int> listener;
  int seconds = 0;
};

// Fails in its constructor, so the boot meets a presenter that never comes to exist.
struct Broken : Presenter<Broken> {
  Broken() { throw std::runtime_error("cannot be made"); }
  void OnInit() override {}
};

struct FailingUpdate : Presenter<FailingUpdate> {
  void OnInit() override {}
  void Update(float) override {
    ++updates;
    throw std::runtime_error("the presenter failed");
  }
  int updates = 0;
};

struct FailingWidget : ui::Panel {
  void OnUpdate() override {
    ++updates;
    throw std::runtime_error("the widget failed");
  }
  int updates = 0;
};

// Waits a frame first, so the failure happens within the frame and not inside StartRoutine.
Routine FailingRoutine() {
  co_await NextFrame();
  throw std::runtime_error("the routine failed");
}

using Boot = EngineTest;

// Every presenter finishes a stage before any begins the next. The priority of 100 puts a first,
// and b precedes c and d, though declared after them, because it was used before the boot. The
// second CheckInit adds nothing, and Broken costs one error.
TEST_F(Boot, RunsEachPresentersLifecycleOnceByPriority) {
  ReflectionUtils::Declare<SPresenter, Probe<'c'>, Broken, Probe<'d'>, Probe<'a', 100>, Probe<'b'>>();
  const auto& usedEarly = Probe<'b'>::Instance();
  SPlayer::instance().CheckInit();
  SPlayer::instance().CheckInit();
  // Made after the boot and never declared, e has run none of its hooks when the string is
  // compared, but it ticks with the others.
  const auto& madeLate = Probe<'e'>::Instance();

  EXPECT_EQ(Calls(), "1a1b1c1d2a2b2c2d3a3b3c3d");
  EXPECT_THAT(TakeErrors(), ElementsAre("cannot be made"));
  Run(1.1);
  EXPECT_EQ(usedEarly.seconds, 1);
  EXPECT_EQ(madeLate.seconds, 1);
}

// The long frame holds three whole seconds but gives one tick; the next two frames give the
// others. After that the time stands at about 3.6 seconds, so no fourth tick comes.
TEST_F(RootTest, SecondsMissedInALongFrameFollowOneAFrame) {
  const int& seconds = Probe<'a'>::Instance().seconds;
  engine->Frame(3.5f);
  EXPECT_EQ(seconds, 1);
  Step();
  EXPECT_EQ(seconds, 2);
  Step(5);
  EXPECT_EQ(seconds, 3);
}

// Adding or taking back a pause changes what isRunning tells, but nobody hears of it until the
// flag is written. The first write changes nothing and stays silent. The second publishes false
// although it writes true, because the pause still counts.
TEST_F(RootTest, OnlyAWriteOfTheRunFlagPublishesAChange) {
  std::vector<bool> published;
  SPlayer::listener().OnRunningChange(Owner::App(), [&] { published.push_back(SPlayer::isRunning()); });
  SPlayer::isRunning(true);
  SPlayer::AddPauseGame();
  EXPECT_FALSE(SPlayer::isRunning());
  EXPECT_THAT(published, ElementsAre());
  SPlayer::isRunning(true);
  SPlayer::CostPauseGame();
  SPlayer::isRunning(true);
  EXPECT_THAT(published, ElementsAre(false, true));
}

// The owner listens to a presenter's own dispatcher and to the root's; one call must end both.
TEST_F(RootTest, AnOwnerLeavesTheRootAndEveryPresenterAtOnce) {
  Tracked owner;
  auto& events = Probe<'a'>::Instance().listener;
  events.Add(owner, 0, [] { ADD_FAILURE(); });
  SPlayer::listener().OnUpdate(owner, [] { ADD_FAILURE(); });
  SPlayer::RemoveAllListener(owner);
  events.EmitEvent(0);
  Step();
}

// Each of them would fail in every frame. Each is said once and stops alone; the timers, listeners and tweens
// that come after it in the frame go on.
TEST_F(RootTest, WhatFailsInAFrameStopsAloneAndTheFrameGoesOn) {
  const auto fail = [](const char* what) { return [what] { throw std::runtime_error(what); }; };
  const FailingUpdate& presenter = FailingUpdate::Instance();
  SPlayer::timer().SetTimer(0, fail("the timer failed"), "broken", STimer::kForever);
  SPlayer::AddUpdate(presenter, fail("the hook failed"));
  SPlayer::listener().OnUpdate(Owner::App(), fail("the listener failed"));
  StartRoutine(Owner::App(), FailingRoutine());
  int timed = 0;
  int heard = 0;
  SPlayer::timer().SetTimer(
      0, [&] { ++timed; }, "", STimer::kForever);
  SPlayer::listener().OnUpdate(Owner::App(), [&] { ++heard; });
  // The failing widget is added before the healthy one, so the tween on the latter shows that the
  // interface is still served after the failure.
  auto& failing = static_cast<FailingWidget&>(ui::Stage::Root().Add(ui::Make<FailingWidget>()));
  ui::Widget& widget = ui::Stage::Root().Add(ui::Make<ui::Panel>());
  tw::RunTweenX(widget, tw::MoveByX(1, 100));

  Run(1);
  EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAre("the timer failed", "the hook failed",
                                                          "the listener failed", "the presenter failed",
                                                          "the routine failed", "the widget failed"));
  EXPECT_NEAR(widget.Position().x, 100, 0.01);
  // A timer with interval 0 fires about once a frame; the bound leaves room for two frames of the
  // 60. The listener is called in each of them.
  EXPECT_GE(timed, 58);
  EXPECT_EQ(heard, 60);
  EXPECT_EQ(presenter.updates, 1);
  EXPECT_EQ(failing.updates, 1);
  EXPECT_FALSE(SPlayer::timer().HasTimer("broken"));
}

// The listener is called during its registration, since the start is already over. A repeated
// finish is not delivered again.
TEST_F(RootTest, ALateListenerHearsOfTheFinishedStartAtOnce) {
  int heard = 0;
  SPlayer::instance().OnGameInitFinish();
  SPlayer::listener().OnGameInitFinish(Owner::App(), [&] { ++heard; });
  EXPECT_EQ(heard, 1);
  SPlayer::instance().OnGameInitFinish();
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace plummet
