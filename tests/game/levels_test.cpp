/*
 * Checks which level is chosen for a number, how the shipped ones get harder, what happens to
 * unreadable ones and whether long play piles up objects. Where the choice is random, the tests
 * write levels as tall as their own number, so the height tells which one was drawn, and repeat
 * the draw many times.
 */
#include <nlohmann/json.hpp>

#include "app/summary.h"
#include "game/gameplay.h"
#include "game/tower/block_patterns.h"

namespace plummet {
namespace {

using namespace testing;

class Levels : public Gameplay {
 protected:
  static std::vector<Segment> Choose(int level) {
    Progress().level = level;
    // Chooses the level's data without building its tower, which keeps hundreds of draws cheap.
    Game().LevelMgr.SetLevelData();
    return LevelConfig::Current().BlockConfig;
  }

  // Each level is one segment, as tall as its number.
  void WriteNumberedLevels(const std::function<int(int level)>& shape) {
    for (int level = 1; level <= 60; ++level) WriteLevel(std::to_string(level), {{shape(level), 0, level}});
  }
};

TEST_F(Levels, GrowTallerBlackerAndFaster) {
  Switches(R"({"reward_level_interval": -1})");
  LaunchAt(1);
  Vec3 before(0);
  // Compares sums over ten levels, 1 to 10 with 11 to 20 and so on, so a single easier level
  // within a group does no harm.
  for (int first = 1; first < 60; first += 10) {
    Vec3 sum(0);  // of the blocks, the black shares and the spins
    for (int level = first; level < first + 10; ++level) {
      Vec2 blocks(0);
      for (const Segment& segment : Choose(level)) {
        const auto& row = BlockConfig::Config().at(segment.shape).at(segment.pattern);
        // A 0 in the row is a black piece. A row of four with one 0 and 8 layers adds 8 blocks and
        // 2 black ones, a share of a quarter.
        blocks += Vec2(1, float(std::ranges::count(row, 0)) / float(row.size())) * float(segment.layers);
      }
      sum += Vec3(blocks.x, blocks.y / blocks.x, LevelConfig::Current().RotateSpeed);
    }
    EXPECT_TRUE(sum.x > before.x && sum.y > before.y && sum.z > before.z) << "from level " << first;
    before = sum;
  }
}

TEST_F(Levels, TheFirstIsWonByJustHoldingOn) {
  LaunchAt(1);
  // If the ball died on the way, the count would stop above 0 and the wait would run out.
  HoldUntil([] { return BlocksLeft() == 0; });
}

TEST_F(Levels, AreReplayedBeyondSixtyAndStackedBeyondEighty) {
  WriteNumberedLevels([](int level) { return level % 8; });
  LaunchAt(1);
  EXPECT_EQ(Choose(59).at(0).layers, 59);
  for (int draw = 0; draw < 100; ++draw) {
    EXPECT_THAT(Choose(79), ElementsAre(Field(&Segment::layers, AllOf(Ge(20), Le(60)))));
    EXPECT_THAT(Choose(80), ElementsAre(AllOf(Field(&Segment::layers, AllOf(Ge(120), Le(149))),
                                              Field(&Segment::shape, AllOf(Ge(1), Le(7))))));
    const auto stacked = Choose(81);
    ASSERT_EQ(stacked.size(), 2u);
    EXPECT_THAT(stacked[0].shape, AllOf(Ge(1), Eq(stacked[1].shape)));
    // Height equals number here, so different heights mean two different levels.
    EXPECT_NE(stacked[0].layers, stacked[1].layers);
  }
}

TEST_F(Levels, AreStackedOnlyFromShapesThatHaveTwo) {
  // Shape 3 has two levels and shape 5 has one. Shape 0 has 57 but must not be stacked, which
  // leaves levels 1 and 2 as the sole pair.
  WriteNumberedLevels([](int level) { return level == 7 ? 5 : level <= 2 ? 3 : 0; });
  LaunchAt(1);
  for (int draw = 0; draw < 20; ++draw)
    EXPECT_THAT(Choose(81), UnorderedElementsAre(Segment{3, 0, 1}, Segment{3, 0, 2}));

  // Takes away that pair, so a single segment has to do. The restart makes the game read the
  // changed file.
  WriteLevel("2", {{0, 0, 2}});
  QuitAndRestart();
  EXPECT_THAT(Choose(81), SizeIs(1));
}

TEST_F(Levels, OneThatCannotBeBuiltIsNamedAndItsNeighbourPlayed) {
  WriteNumberedLevels([](int) { return 1; });
  WriteAsset("jsonmeta/Level_9.json", "{ not json");
  WriteLevel("10", {{9, 0, 5}});
  WriteLevel("11", {{0, 6, 5}});
  // Here two shapes are mixed in one tower; the next ones have no layers, and a list shorter than
  // the others.
  WriteLevel("21", {{1, 0, 5}, {5, 0, 5}});
  WriteLevel("31", {{1, 0, 0}});
  WriteLevel("41", {{1, 0, 5}}, R"({"blockconfigY": []})");
  WriteLevel("award", {});
  LaunchAt(9);
  EXPECT_THAT(TakeErrors(),
              ElementsAre(StartsWith("Level_9 "), StartsWith("Level_10 "), StartsWith("Level_11 "),
                          StartsWith("Level_21 "), StartsWith("Level_31 "), StartsWith("Level_41 "),
                          StartsWith("Level_award ")));
  EXPECT_EQ(BlocksLeft(), 8);
  // Level 10 is broken too, so 11 has to go up to 12, while 9 went down to 8.
  EXPECT_EQ(Choose(11).at(0).layers, 12);
  EXPECT_EQ(Choose(16).at(0).layers, 16);
}

TEST_F(Levels, LeaveNothingBehind) {
  Switches(R"({"reward_level_interval": 1})");
  LaunchAt(5);
  const auto playRound = [&] {
    Die();
    Game().RestartLevel();
    WinLevel();
    Run(2.1);
    Game().NextLevel();
    WinLevel();
    PickChest();
    Run(1.1);
    CloseChestReward();
    Game().LeaveAwardLevel();
    Game().JumpToLevel(5);
    Run(5);
    // Without a ball, nothing new is made; the pools keep what they have.
    Game().PlayerMgr._EndMgr();
    // Gives effects still under way time to end before the objects are counted.
    Run(3);
    const Json live = Summary()["live"];
    // Puts back the ball removed above, which the next round needs.
    Game().PlayerMgr.InitPlayer();
    return live;
  };
  // The first round fills the pools, so its count is not used; from the second on the numbers must
  // stay the same.
  playRound();
  const Json live = playRound();
  EXPECT_EQ(playRound(), live);
}

}  // namespace
}  // namespace plummet
