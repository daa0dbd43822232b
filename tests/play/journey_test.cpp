#include <malloc.h>
#include <nlohmann/json.hpp>

#include "app/summary.h"
#include "game/game_manager.h"
#include "play/play.h"
#include "screens/race/race_presenter.h"

namespace plummet {
namespace {

using enum RewardItemType;

// Long stretches of the whole game with every feature on, by touches alone.
class Journey : public Play, public testing::WithParamInterface<int> {
 protected:
  void ExpectAllToSurviveARestart() {
    const auto before = std::pair(Level(), Wallet());
    QuitAndRestart();
    EXPECT_EQ(std::pair(Level(), Wallet()), before);
  }

  struct Footprint {
    Json live;
    size_t heapBytes;
  };

  // Taken on the same tower each time, with the race's bar closed and no ball to make dust.
  Footprint Measure() {
    GameMgr& game = GameMgr::Get();
    const int level = Level();
    game.JumpToLevel(1);
    BreakDownTo(BlocksLeft() - 1);
    game.PlayerMgr._EndMgr();
    Run(5);
    ForgetEvents();
    const Footprint footprint{Summary()["live"], mallinfo2().uordblks};
    game.JumpToLevel(level);
    return footprint;
  }
};

using FromLevel = Journey;

// In slices, so that they run side by side; without award levels, which would stand in for every fourth.
TEST_P(FromLevel, EachTowerIsWonAndPaid) {
  Switches(R"({"reward_level_interval": -1})");
  LaunchAt(GetParam());
  const int end = GetParam() + (GetParam() <= 60 ? 10 : 3);
  for (int level = GetParam(); level < end; ++level) {
    const auto before = Wallet();
    PlayOnTo(level + 1);
    EXPECT_GT(Wallet()[Gold], before.at(Gold)) << level;
    EXPECT_GT(Wallet()[Diamond], before.at(Diamond)) << level;
  }
  ExpectAllToSurviveARestart();
}

INSTANTIATE_TEST_SUITE_P(Onwards, FromLevel, testing::Values(1, 11, 21, 31, 41, 51, 61, 81, 201),
                         testing::PrintToStringParamName());

using ChestVariant = Journey;

TEST_P(ChestVariant, ALevelIsLostRevivedRestartedAndWonAndItsChestsOpened) {
  Switches(R"({"show_video": )" + std::to_string(GetParam()) + "}");
  LaunchAt(11);
  const int blocks = BlocksLeft();
  Give(Amazon, 1);
  DiePastHalfway();
  Tap("GameOverView/_continue");
  EXPECT_EQ(Held(Amazon), 0);
  Die();
  Tap("GameOverView/_audio");
  AwaitClosed("GameOverView");
  ASSERT_FALSE(IsOpen("SettleView"));
  Die();
  Tap("GameOverView/_nothanks");
  Tap("SettleView/_restart");
  EXPECT_EQ(BlocksLeft(), blocks);

  PlayOnTo(13);
  EXPECT_EQ(Progress().boxcount, GetParam() == 1 ? 3 : 1);
  EXPECT_EQ(Progress().awardlevel, 3);
  ExpectAllToSurviveARestart();
}

INSTANTIATE_TEST_SUITE_P(ThreeOrOne, ChestVariant, testing::Values(1, 2), testing::PrintToStringParamName());

TEST_F(Journey, AKillRightAfterARewardKeepsItWithItsLevel) {
  LaunchAt(3);
  for (const int level : {4, 5}) {
    PlayOnTo(level);
    const auto earned = Wallet();
    KillAndRestart();
    EXPECT_EQ(Level(), level);
    EXPECT_EQ(Wallet(), earned);
  }
}

TEST_F(Journey, TwoHundredLevelsLeaveNoMoreBehindThanTen) {
  // For the screens that are first loaded after level 10.
  constexpr size_t kCacheBytes = 1 << 20;
  Launch();
  // The pool of dust grows to the most that was ever shown at once, which may happen late.
  for (int dust = 0; dust < 16; ++dust) GameMgr::Get().EffectMgr.ShowDirt(Vec3(0), kWhite);
  PlayOnTo(11);
  const Footprint early = Measure();
  PlayOnTo(201);
  const Footprint late = Measure();
  EXPECT_EQ(late.live, early.live);
  EXPECT_LE(late.heapBytes, early.heapBytes + kCacheBytes);
  EXPECT_GT(TimeLimitPrecenter::Instance().GetData().count, 1);
  ExpectAllToSurviveARestart();
}

}  // namespace
}  // namespace plummet
