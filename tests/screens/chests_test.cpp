#include "game/game_manager.h"
#include "screens/chests/chest_reward.h"
#include "screens/quiet_play.h"

namespace plummet {
namespace {

using enum RewardItemType;

class ChestScreens : public QuietPlay {
 protected:
  void ReachChests() {
    LaunchAt(4);
    WinLevel();
    AwaitDialog("BounsView");
  }
  void ExpectNextLevel() {
    RunUntilLevel(5);
    Run(3);
    EXPECT_EQ(GameMgr::Get().DataMgr.GameData().awardlevel, 1);
    EXPECT_FALSE(IsOpen("BounsView") || IsOpen("HybridView") || FindShown("MainView/_mask"));
    EXPECT_TRUE(FindShown("_topslider") && FindShown("_shop") && FindShown("_start"));
  }
};

TEST_F(ChestScreens, EachChestPaysWhatItShowsOnceAndTheLastLeadsOn) {
  ReachChests();
  for (int chest = 0; chest < 3; ++chest) {
    Await("the counters to go", [] { return !FindShown("MainView/_gold") && !FindShown("MainView/_mask"); });
    PickChest();
    AwaitDialog("HybridView");
    const auto before = Wallet();
    Tap("btnClaim");
    TapAt(CenterOf(Shown("btnClaim")));
    EXPECT_EQ(TextAt("_Gold"), "+ " + RewardPresenter::ToGoldStringAtom(Wallet()[Gold] - before.at(Gold)));
    EXPECT_EQ(TextAt("_Dinmod"),
              "+ " + RewardPresenter::ToDiamondStringAtom(Wallet()[Diamond] - before.at(Diamond)));
    EXPECT_TRUE(FindShown("MainView/_gold"));
  }
  ExpectNextLevel();
}

TEST_F(ChestScreens, ContinueWaitsForAnOpeningChestAndThenLeavesTheRest) {
  ReachChests();
  PickChest();
  Tap("BounsView/_continue");
  EXPECT_EQ(Level(), 4);
  Tap("btnClaim");
  Run(3);
  Tap("BounsView/_continue");
  ExpectNextLevel();
}

TEST_F(ChestScreens, TheSingleChestCannotBeSkippedAndHoldsThreeTimesAsMuch) {
  Switches(R"({"show_video": 2})");
  ReachChests();
  EXPECT_FALSE(FindShown("BounsView/_text"));
  const double chest = ExcelContrl::Ins().GetHybridData().gold;
  Tap("BounsView/_continue");
  Tap("btnClaim");
  EXPECT_EQ(Held(Gold), 3 * chest);
  ExpectNextLevel();
}

TEST_F(ChestScreens, TheRewardsPageFitsItsContents) {
  struct Contents {
    bool earning;
    double diamonds;
    const char* page;
  };
  for (const auto [earning, diamonds, page] :
       {Contents{false, 0, "gold"}, {false, 2, "golddiomned"}, {true, 2, "all"}, {true, 0, "gold.*kin"}}) {
    Earning(earning);
    GameMgr::Find() ? QuitAndRestart() : LaunchAt(4);
    HybridData chest;
    chest.gold = 10;
    chest.dimond = diamonds;
    const ui::Panel& content = HybridView::OpenDialog(chest).contentPane();
    EXPECT_THAT(content.GetController("c1").Page(), testing::MatchesRegex(page));
    EXPECT_EQ(FindShown("皮肤碎片-奖励组") != nullptr, earning);
  }
}

}  // namespace
}  // namespace plummet
