/*
 * Launches the game with a chosen save, plays, restarts it and compares what comes back: level,
 * wallet, scores, restart count and skins. What a player has earned or seen must outlast a
 * restart, and what is granted or reported once must not be repeated by one.
 */
#include "game/gameplay.h"

namespace plummet {
namespace {

using namespace testing;
using SavedProgress = Gameplay;

TEST_F(SavedProgress, AFreshInstallGetsThreeCardsOnce) {
  Launch();
  EXPECT_EQ(Level(), 1);
  EXPECT_THAT(TakeTracked(), Contains("s_index"));
  QuitAndRestart();
  // Checked after the second launch, so a gift repeated on restart would show as 6 units.
  EXPECT_EQ(Wallet()[RewardItemType::Amazon], 3 * kAtomsPerUnit);
}

TEST_F(SavedProgress, ALevelOutOfRangeIsBroughtBackIntoIt) {
  for (const auto& [saved, played] : {std::pair{-7, 1}, {INT_MAX, GameData::kHighestLevel}}) {
    LaunchAt(saved);
    EXPECT_EQ(Level(), played);
    Uninstall();
  }
}

TEST_F(SavedProgress, KeepsTheOrderAndNamesOfItsMembers) {
  // The whole text is compared, so renaming, reordering or respelling a member fails here, odd
  // spellings included.
  EXPECT_EQ(Record::ToText(GameData()),
            R"({"awardlevel":0,"level":0,"maxscore":0,"currscore":0,"resevercount":0,"selectballid":0,)"
            R"("ballskintype":[],"evaluateCount":0,"boxcount":0,"maxskinid":0})");
}

TEST_F(SavedProgress, RestartsAreCountedUntilTheLevelIsWonAndSurviveAKillInTheBackground) {
  LaunchTower({Black(5), White(3)});
  const Color color = LevelConfig::Current().Color;
  for (int attempt = 0; attempt < 2; ++attempt) {
    Die();
    Game().RestartLevel();
  }
  // A restart replays the same level: it keeps the colour and puts back all 5 + 3 blocks.
  EXPECT_EQ(LevelConfig::Current().Color, color);
  EXPECT_EQ(BlocksLeft(), 8);
  EXPECT_FALSE(Game().GameIng);
  BreakDownTo(7);
  const auto earned = Wallet();
  Pause();
  KillAndRestart();
  EXPECT_EQ(Wallet(), earned);
  // Two restarts are remembered and the best score stays at 3, while the current score begins
  // again at 0.
  EXPECT_EQ(std::tuple(Progress().resevercount, Progress().currscore, Progress().maxscore),
            std::tuple(2, 0, 3));
  Game().NextLevel();
  EXPECT_EQ(std::tuple(Level(), Progress().resevercount), std::tuple(2, 0));
}

TEST_F(SavedProgress, TheRatingPromptFollowsTheFirstAndThirdAwardLevels) {
  LaunchAt(1);
  for (int level = 1; level <= 16; ++level) {
    ASSERT_EQ(Game().DataMgr.IsAwardLevel(), level % 4 == 0);
    level % 4 == 0 ? Game().LeaveAwardLevel() : Game().NextLevel();
    if (level == 4 || level == 12) {
      // TakeAsked empties the list, so each level is compared with its own questions only.
      EXPECT_THAT(TakeAsked(), ElementsAre("wheel counts", "race counts", "race waits", "rating"));
    } else {
      EXPECT_THAT(TakeAsked(), ElementsAre("wheel counts", "race counts", "race offered")) << level;
    }
  }
  Game().JumpToLevel(9);
  // Levels 4 and 8 are the award levels below 9, hence 2, although the jump skipped playing them
  // again.
  EXPECT_EQ(Progress().awardlevel, 2);
}

TEST_F(SavedProgress, AnUnlockedSkinIsReportedOnceAndIsNewUntilSeen) {
  LaunchAt(1);
  DataMgr& data = Game().DataMgr;
  EXPECT_FALSE(data.ShopIsNewGoods());
  Game().JumpToLevel(data.ShopData().shopItemDatas.at(1).level);
  EXPECT_TRUE(data.ShopIsNewGoods());
  EXPECT_THAT(TakeTracked(), Contains("unlock_skins").Times(1));
  // A value of 1 marks the skin as seen, in spite of the member's name.
  data.ShopData().shopItemDatas.at(1).isnew = 1;
  QuitAndRestart();
  EXPECT_FALSE(Game().DataMgr.ShopIsNewGoods());
  EXPECT_THAT(TakeTracked(), Not(Contains("unlock_skins")));
}

}  // namespace
}  // namespace plummet
