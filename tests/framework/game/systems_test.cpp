/*
 * Runs the framework's systems, components, pools and events inside the test engine and checks
 * which hooks run, and in what order. Most hooks and listeners append words to one shared string,
 * so one comparison at the end proves both. The pool test compares addresses instead, since reuse
 * means that the very same object comes back.
 */
#include "framework/game/systems/event_sys.h"
#include "framework/game/systems/game_sys.h"
#include "framework/game/systems/pool_sys.h"
#include "support/engine_test.h"

namespace plummet {
namespace {

std::string& Calls() { return Single<std::string>(); }

struct First : ISys {
  void _InitSys() override { Calls() += "init "; }
  void _UpdateSys() override { Calls() += "first "; }

  int state = 0;
};

struct Second : First {
  void _UpdateSys() override { Calls() += "second "; }
};

using Systems = EngineTest;

TEST_F(Systems, AreLoadedOnceByExactClassAndTickedInThatOrder) {
  SysManager::InitSys();
  SysManager::InitSys();
  // First is not loaded yet when its state is written below. The write must reach neither a later
  // lookup nor Second, its subclass, so the two states still add up to 0.
  SysManager::LoadSys<Second>();
  SysManager::GetSys<First>().state = 1;
  EXPECT_EQ(SysManager::GetSys<First>().state + SysManager::GetSys<Second>().state, 0);
  SysManager::LoadSys<First>();
  SysManager::LoadSys<First>();
  Step();
  EXPECT_EQ(Calls(), "init init second first ");
}

TEST_F(Systems, AComponentKeepsTheHooksThatItOverrides) {
  struct Probe : GameBase {
    void _Init() override { Calls() += "init "; }
    void _LateUpdate() override { Calls() += "late "; }
    void _OnApplicationPause(bool paused) override { Calls() += paused ? "pause " : "resume "; }
  };
  SceneObject::Create("probe").Add<Probe>();
  Step(2);
  Pause();
  Resume();
  EXPECT_EQ(Calls(), "init late late pause resume ");
}

TEST_F(Systems, TheGameIsMadeOnceAndStartedEachTime) {
  struct Game : IGame {
    void _StartGame() override { ++starts; }
    int starts = 0;
  };
  SysManager::LoadSys<GameSys>();
  GameSys& games = SysManager::GetSys<GameSys>();
  EXPECT_FALSE(games.GetGame<Game>());
  games.CreatGame<Game>();
  EXPECT_EQ(games.CreatGame<Game>().starts, 2);
  EXPECT_EQ(games.GameRoot->name, "GameRoot");
}

TEST_F(Systems, OnlyACreatedPoolReusesAndNeverWhatWasDestroyed) {
  struct Dust : IPool {};
  WriteAsset("Game/Speck.json", "{}");
  PoolSys& pools = SysManager::GetSys<PoolSys>();
  // Before CreatPool, GetPool still hands out objects but keeps none that are given back, hence
  // the new address further down.
  SceneObject& lost = pools.GetPool<Dust>().GetObj("Game/Speck");
  pools.GetPool<Dust>().RecycleObj(lost);

  Dust& pool = pools.CreatPool<Dust>();
  SceneObject &destroyed = pool.GetObj("Game/Speck"), &kept = pool.GetAppointObj("Speck");
  EXPECT_NE(&destroyed, &lost);
  pool.RecycleObj(destroyed);
  pool.RecycleObj(kept);
  EXPECT_FALSE(kept.IsActive());
  destroyed.Destroy();
  // The destroyed object came back first, so the pool has to skip it. The made-up path shows that
  // an idle object is reused whatever is asked for.
  EXPECT_EQ(&pools.GetPool<Dust>().GetObj("any path"), &kept);
  EXPECT_TRUE(kept.IsActive());
  EXPECT_EQ(kept.Position(), Vec3(0, 6, 0));

  ui::Widget& coin = pool.GetFGobj("ui://General/coin");
  pool.RecycleGObj(coin);
  EXPECT_FALSE(coin.IsVisible());
  EXPECT_EQ(&pool.GetFGobj("any URL"), &coin);
}

TEST_F(Systems, AnEventsListenersMayChangeDuringItsDelivery) {
  struct Word : IData {
    std::string text = "word ";
  };
  EventSys events;
  const auto say = [](const IData& data) { Calls() += data.As<Word>().text; };
  events.AddListionter("event", Tracked(), say);
  // The first listener has already added its word. This one adds another, which must not join the
  // delivery under way, then removes all of them, so the second trigger adds nothing.
  events.AddListionter("event", Owner::App(), [&](const IData&) {
    events.AddListionter("event", Owner::App(), say);
    events.RemoveListionter("event");
  });
  events.TriggerEvent("event", Word());
  events.TriggerEvent("event", Word());
  EXPECT_EQ(Calls(), "word ");
}

}  // namespace
}  // namespace plummet
