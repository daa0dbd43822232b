#include "support/root_test.h"

#include "framework/app/root/presenter.h"

namespace plummet {
namespace {

using testing::ElementsAre;

std::string& Calls() { return Single<std::string>(); }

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

struct Broken : Presenter<Broken> {
  Broken() { throw std::runtime_error("cannot be made"); }
  void OnInit() override {}
};

using Boot = EngineTest;

TEST_F(Boot, RunsEachPresentersLifecycleOnceByPriority) {
  ReflectionUtils::Declare<SPresenter, Probe<'c'>, Broken, Probe<'d'>, Probe<'a', 100>, Probe<'b'>>();
  const auto& usedEarly = Probe<'b'>::Instance();
  SPlayer::instance().CheckInit();
  SPlayer::instance().CheckInit();
  const auto& madeLate = Probe<'e'>::Instance();

  EXPECT_EQ(Calls(), "1a1b1c1d2a2b2c2d3a3b3c3d");
  EXPECT_THAT(TakeErrors(), ElementsAre("cannot be made"));
  Run(1.1);
  EXPECT_EQ(usedEarly.seconds, 1);
  EXPECT_EQ(madeLate.seconds, 1);
}

TEST_F(RootTest, SecondsMissedInALongFrameFollowOneAFrame) {
  const int& seconds = Probe<'a'>::Instance().seconds;
  engine->Frame(3.5f);
  EXPECT_EQ(seconds, 1);
  Step();
  EXPECT_EQ(seconds, 2);
  Step(5);
  EXPECT_EQ(seconds, 3);
}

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

TEST_F(RootTest, AnOwnerLeavesTheRootAndEveryPresenterAtOnce) {
  Tracked owner;
  auto& events = Probe<'a'>::Instance().listener;
  events.Add(owner, 0, [] { ADD_FAILURE(); });
  SPlayer::listener().OnUpdate(owner, [] { ADD_FAILURE(); });
  SPlayer::RemoveAllListener(owner);
  events.EmitEvent(0);
  Step();
}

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
