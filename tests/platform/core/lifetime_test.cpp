/*
 * Checks what becomes of handles, single instances, signal listeners and routines when the things
 * they depend on end. Destroying an owner ends its listeners and routines, and an exception inside
 * one of them is reported without harming the others. Routines advance only with the frames that a
 * case steps through.
 */
#include "platform/core/routine.h"
#include "platform/core/signal.h"
#include "support/engine_test.h"

namespace plummet {
namespace {

using testing::ElementsAre;
using Lifetimes = EngineTest;
using Steps = std::vector<std::string>;

TEST_F(Lifetimes, AHandleStaysEmptyWhenItsSlotIsReused) {
  auto first = std::make_unique<Tracked>();
  const Handle<Tracked> handle = *first;
  first.reset();
  const Tracked second;
  // The case proves something only if the slot really is reused, so that is asserted first.
  ASSERT_EQ(second.Identity().slot, handle.Identity().slot);
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle->IsGone(), std::logic_error);
}

TEST_F(Lifetimes, ARestartMakesSingleInstancesAnew) {
  struct Counter {
    int value = 0;
  };
  Single<Counter>().value = 5;
  KillAndRestart();
  EXPECT_EQ(Single<Counter>().value, 0);
}

TEST_F(Lifetimes, ASignalOutlastsWhateverItsListenersDo) {
  Signal<> signal;
  Tracked removed;
  auto dying = std::make_unique<Tracked>();
  Steps steps;
  // Listener one upsets the signal in the middle of Emit in four ways: it destroys an owner,
  // disconnects another, adds a listener and throws. Of the rest only the last one may run, and
  // the added one must wait for a later Emit.
  signal.Connect(Owner::App(), [&] {
    dying.reset();
    signal.Disconnect(removed);
    signal.Connect(Owner::App(), [&] { steps.push_back("added"); });
    throw std::runtime_error("failed");
  });
  signal.Connect(*dying, [&] { steps.push_back("dead"); });
  signal.Connect(removed, [&] { steps.push_back("removed"); });
  signal.Connect(Owner::App(), [&] { steps.push_back("last"); });
  signal.Emit();
  EXPECT_THAT(steps, ElementsAre("last"));
  EXPECT_THAT(TakeErrors(), ElementsAre("failed"));
}

Routine Inner(Steps* steps, bool fails) {
  co_await Seconds(0.5f);
  if (fails) throw std::runtime_error("inner failed");
  steps->push_back("inner");
}

Routine Outer(Steps* steps, bool fails) {
  steps->push_back("start");
  co_await Inner(steps, fails);
  co_await NextFrame();
  steps->push_back("end");
}

TEST_F(Lifetimes, NestedRoutinesResumeOnTheRightFrames) {
  Steps steps;
  StartRoutine(Owner::App(), Outer(&steps, false));
  // Half a second is 30 frames. Inner resumes on the 30th and Outer, after NextFrame, on the 31st.
  Step(29);
  EXPECT_THAT(steps, ElementsAre("start"));
  Step();
  EXPECT_THAT(steps, ElementsAre("start", "inner"));
  Step();
  EXPECT_THAT(steps, ElementsAre("start", "inner", "end"));
  EXPECT_EQ(CountRoutines(), 0);
}

TEST_F(Lifetimes, ARoutineEndsWithAnOwnerAStopOrAFailure) {
  Steps steps;
  auto owner = std::make_unique<Tracked>();
  StartRoutine(*owner, Outer(&steps, false));
  StartRoutine(Owner::App(), Outer(&steps, false)).BindTo(*owner);
  StartRoutine(Owner::App(), Outer(&steps, false)).Stop();
  // The exception leaves Inner after its wait and ends Outer as well, so "end" is not reached and
  // the error is reported once.
  StartRoutine(Owner::App(), Outer(&steps, true));
  owner.reset();
  Run(1);
  EXPECT_THAT(steps, testing::Each("start"));
  EXPECT_THAT(TakeErrors(), ElementsAre("inner failed"));
  EXPECT_EQ(CountRoutines(), 0);
}

}  // namespace
}  // namespace plummet
