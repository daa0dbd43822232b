/*
 * Plays the chest screen that follows an award level, from picking a chest through claiming its
 * reward to arriving at the next level. ReachChests wins level 4 to get there, and ExpectNextLevel
 * checks that the chests are gone and the HUD is usable again. In between, the tests compare the
 * reward dialog with the wallet and with Progress. Switches set before launch decide between three
 * chests and a single one, and whether a rating or an advertisement follows.
 */
#include <nlohmann/json.hpp>

#include "app/summary.h"
#include "game/game_manager.h"
#include "platform/storage/resources.h"
#include "screens/chests/chest_reward.h"
#include "screens/quiet_play.h"
#include "services/sdk/ads/ad_presenter.h"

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
    // The level number changes before the screens have settled, hence the wait before looking at
    // dialogs, mask and buttons.
    RunUntilLevel(5);
    Run(3);
    EXPECT_EQ(Progress().awardlevel, 1);
    EXPECT_FALSE(IsOpen("BounsView") || IsOpen("HybridView") || FindShown("MainView/_mask"));
    EXPECT_TRUE(FindShown("_topslider") && FindShown("_shop") && FindShown("_start"));
  }
};

TEST_F(ChestScreens, EachChestPaysWhatItShowsOnceAndTheLastLeadsOn) {
  ReachChests();
  for (int chest = 0; chest < 3; ++chest) {
    // The counters of the previous reward and the mask block the next pick until they are gone.
    Await("the counters to go", [] { return !FindShown("MainView/_gold") && !FindShown("MainView/_mask"); });
    PickChest();
    AwaitDialog("HybridView");
    // The wallet is read before the claim, so the difference below is what the claim paid. The
    // second tap on the button would double it and no longer match the text.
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
  // With a chest opening, this tap must do nothing, so the level stays at 4 until the reward is
  // claimed.
  Tap("BounsView/_continue");
  EXPECT_EQ(Level(), 4);
  Tap("btnClaim");
  Run(3);
  Tap("BounsView/_continue");
  ExpectNextLevel();
}

TEST_F(ChestScreens, NoChestCanBePickedThroughARewardOrItsCounters) {
  ReachChests();
  PickChest();
  AwaitDialog("HybridView");
  Run(4);
  // Keeps the position of a chest that can still be picked, so the same point can be tapped under
  // the reward, under the counters and once both are gone.
  const Json chest = Summary()["chests"].at(0);
  TapAt({chest["x"], chest["y"]});
  Tap("btnClaim");
  Run(1);
  TapAt({chest["x"], chest["y"]});
  EXPECT_EQ(Progress().boxcount, 1);
  Run(1.5);
  TapAt({chest["x"], chest["y"]});
  EXPECT_EQ(Progress().boxcount, 2);
}

TEST_F(ChestScreens, TheSingleChestCannotBeSkippedAndHoldsThreeTimesAsMuch) {
  Switches(R"({"show_video": 2})");
  ReachChests();
  EXPECT_FALSE(FindShown("BounsView/_text"));
  // The base amount is read before the claim, while the level it belongs to is still current.
  const double chest = ExcelContrl::Ins().GetHybridData().gold;
  // The chest must stay despite this tap, or there would be no claim button to press next.
  Tap("BounsView/_continue");
  Tap("btnClaim");
  EXPECT_EQ(Held(Gold), 3 * chest);
  ExpectNextLevel();
}

TEST_F(ChestScreens, LeavingOffersAnAdvertisementUnlessItIsTheRatingsTurnOrAVideoWasWatched) {
  Json placements = Json::parse(Resources::Read("SdkConfigure.json"));
  for (Json& member : placements) {
    if (!member.is_array()) continue;
    // Without their filters the placements cannot hold an advertisement back, so only the rules of
    // the chest screen decide.
    for (Json& placement : member) placement.erase("AdFilterConfigures");
  }
  WriteAsset("SdkConfigure.json", placements.dump());

  constexpr int kOn = 1, kOff = 2;
  const struct {
    int level, videos, rating, chestsOpened;
    bool advertised, asksForRating;
  } cases[] = {{4, kOn, kOn, 0, false, true},    {4, kOn, kOff, 0, false, false},
               {12, kOn, kOff, 0, false, false}, {8, kOn, kOn, 1, true, false},
               {8, kOn, kOn, 2, false, false},   {8, kOff, kOn, 1, true, false},
               {12, kOff, kOff, 1, false, false}};
  for (const auto& [level, videos, rating, chestsOpened, advertised, asksForRating] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::array{level, videos, rating, chestsOpened}));
    Switches(Json{{"show_video", videos}, {"fun_rate_switch", rating}}.dump());
    LaunchAt(level);
    // The second chest then takes a video.
    AdSdkPresenter::Instance().AddCount(SdkIdentify::ji_6(), UsedType::FREE, 99);
    WinLevel();
    // Drops calls made up to the win, so that only those made from the chests onwards are counted.
    TakeNativeCalls("Load2ShowAd");
    for (int chest = 0; chest < chestsOpened; ++chest) {
      if (videos == kOn) PickChest();
      Tap("btnClaim");
      Run(3);
    }
    // The single chest leads on by itself once claimed, so only the three-chest screen needs the
    // button.
    if (videos == kOn) Tap("BounsView/_continue");
    RunUntilLevel(level + 1);
    Run(1);
    EXPECT_EQ(TakeNativeCalls("Load2ShowAd").size(), advertised ? 1u : 0u);
    EXPECT_EQ(IsOpen("EvaluateDialog"), asksForRating);
    // Each case needs a fresh install, as the next one launches at a level of its own.
    Uninstall();
  }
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
    // Only the first round launches. Later ones restart so that the changed earning setting takes
    // effect.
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
