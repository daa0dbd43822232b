/*
 * Exercises the prize wheel: which sectors it deals, how they are weighted, what a spin pays, and
 * how spins are earned and lapse. Most tests store a SpinActivityData before launch, spin through
 * the dialog, and compare the sector at rest with the wallet and the presenter's counters. The
 * prizes come from weights in the shared game configuration, which Tuning lets a test change in
 * place. The time-based tests rely on the test clock starting around noon, twelve hours before the
 * daily reset.
 */
#include <nlohmann/json.hpp>

#include "activity_test.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "screens/wheel/notice_dialogs.h"
#include "screens/wheel/wheel_dialog.h"
#include "screens/wheel/wheel_presenter.h"
#include "services/config/core_data_presenter.h"

namespace plummet {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr int kHour = 3600;

class WheelTest : public ActivityTest {
 protected:
  static SpinActivityPrecenter& Wheel() { return SpinActivityPrecenter::Instance(); }
  // The accessor hands out a const reference to the configuration itself, so casting the const
  // away lets a change count for the next spin.
  static GameCoreConfig& Tuning() { return const_cast<GameCoreConfig&>(CoreDataPresenter::GameCoreConfig()); }

  // Overwrites the day of whatever is passed in, so callers need not set it. A test that stores a
  // save by itself has to set day = 1 too.
  void LaunchWith(SpinActivityData saved) {
    saved.day = 1;
    Preferences::Set("FrsitSpin", "FrsitSpin");
    Store(saved);
    LaunchAt(1);
  }

  // Spins, and answers the name of the sector that comes to rest under the pointer.
  std::string Spin() {
    Tap("SpinActivityView/start");
    const ui::Widget& highlight = SDialogManager::GetDialog<SpinActivityView>()->Child("light");
    Await("the highlight", [&] { return highlight.IsShown(); });
    const auto heightOf = [](const std::string& sector) { return CenterOf(Shown("spin/" + sector)).y; };
    return std::ranges::min(std::vector<std::string>{"1", "2", "3", "4", "5", "6"}, {}, heightOf);
  }
  void AwaitSpinEnd() {
    // The start button can be reached again only once the reward and its effects are out of the
    // way, so this must come before the next spin.
    Await("the spin to end", [] { return IsReachable(Shown("SpinActivityView/start")); });
  }
};

// What the warmer fills the wheel with before it opens: the saved sectors, unless the save was spoilt.
TEST_F(WheelTest, TheLastSectorsAreTheSavedOnesOrElseEachPrizeInItsPlaceWithoutAnAmount) {
  std::vector<SpinItemData> whole;
  for (int position = 0; position < kSectorCount; ++position)
    whole.push_back({SpinPrize(position + 1), 10.0f + position});
  std::vector<SpinItemData> swapped = whole, unknown = whole;
  std::swap(swapped[0], swapped[1]);
  // There are six prizes, so 9 matches no place. Only that sector loses its amount, while a save
  // of the wrong length loses all six.
  unknown[2].type = SpinPrize(9);
  const struct {
    const char* name;
    std::vector<SpinItemData> saved;
    std::vector<float> amounts;
  } cases[] = {{"none", {}, {0, 0, 0, 0, 0, 0}},
               {"whole", whole, {10, 11, 12, 13, 14, 15}},
               {"one short", {whole.begin(), whole.end() - 1}, {0, 0, 0, 0, 0, 0}},
               {"two swapped", swapped, {0, 0, 12, 13, 14, 15}},
               {"a prize that there is not", unknown, {10, 11, 0, 13, 14, 15}}};
  for (const auto& each : cases) {
    // The game can be launched only once. Later cases replace the save of the running game, write
    // it out and restart by a kill.
    if (&each == cases) {
      LaunchWith({.spinItemDatas = each.saved});
    } else {
      Store(SpinActivityData{.spinItemDatas = each.saved, .day = 1});
      Preferences::Save();
      KillAndRestart();
    }
    const std::vector<SpinItemData> sectors = Wheel().LastSectors();
    ASSERT_EQ(sectors.size(), size_t{kSectorCount}) << each.name;
    for (int position = 0; position < kSectorCount; ++position) {
      EXPECT_EQ(sectors[position].type, SpinPrize(position + 1)) << each.name;
      EXPECT_EQ(sectors[position].amount, each.amounts[position]) << each.name << " at " << position;
    }
  }
}

TEST_F(WheelTest, TheTwoFreeSpinsAreFixedAndCannotBeSkipped) {
  LaunchAt(1);
  KillAndRestart();
  EXPECT_TRUE(FindShown("_spin/_dot"));
  Tap("MainView/_spin");
  Run(1);

  EXPECT_EQ(Spin(), "4");
  AwaitDialog("SpinAwardView");
  EXPECT_EQ(TextAt("diamondamount"), "+ 1000");
  AwaitSpinEnd();
  // While a free spin is left, there is no way back out of the wheel.
  EXPECT_FALSE(FindShown("SpinActivityView/back"));

  EXPECT_EQ(Spin(), "2");
  AwaitSpinEnd();
  Tap("SpinActivityView/back");
  EXPECT_FALSE(FindShown("_spin/_dot"));
  KillAndRestart();
  // The first spin paid 1000, which leaves 5000 for the second one, on sector 2.
  EXPECT_EQ(Diamonds(), 6000);
  EXPECT_EQ(Wheel().TurnCount(), 0);
}

TEST_F(WheelTest, AGuideThatWasLeftLeadsOnThroughTheLastFreeSpin) {
  LaunchWith({.turncount = 1, .isgrid = true, .showspingruid = true, .freecount = 1});
  EXPECT_TRUE(IsOpen("RedeemGuideDialog"));
  Tap("MainView/_spin");
  Spin();
  AwaitDialog("RedeemGuideDialog");
  Tap("SpinActivityView/back");
  EXPECT_FALSE(IsOpen("SpinActivityView"));
}

TEST_F(WheelTest, EverySectorPaysWhatStandsUnderThePointer) {
  // The other weights add up to less than 100, so the odds against the favoured sector are about
  // one in a million.
  constexpr int kOverwhelming = 100'000'000;
  struct Case {
    std::vector<SpinActivityConfig> GameCoreConfig::*favoured;
    std::string sector, reported;
  };
  LaunchWith({.turncount = 30});
  Tap("MainView/_spin");
  // The reported number is not the sector number: sector 4 is tracked as 2 and sector 5 as 4.
  for (const Case& c : {Case{&GameCoreConfig::spingoldweightConfig, "3", "3"},
                        Case{&GameCoreConfig::spindiamondweightConfig, "4", "2"},
                        Case{&GameCoreConfig::spinskinweightConfig, "5", "4"}}) {
    Tuning().*c.favoured = {{0, kOverwhelming}};
    const auto before = Wallet();
    EXPECT_EQ(Spin(), c.sector);
    AwaitDialog("SpinAwardView");
    AwaitSpinEnd();
    EXPECT_THAT(TakeNativeCalls("Track"),
                Contains(HasSubstr(R"("daily_spin_reward","eb_key1,)" + c.reported + "#")));
    EXPECT_EQ(Wallet()[RewardItemType::Gold] > before.at(RewardItemType::Gold), c.sector == "3");
    EXPECT_EQ(Wallet()[RewardItemType::Diamond] > before.at(RewardItemType::Diamond), c.sector == "4");
    // With its weight at zero, this sector cannot come up in the later cases or in the loop at the
    // end.
    Tuning().*c.favoured = {{0, 0}};
  }

  // Only the cards and the empty sector are left.
  ASSERT_THAT(Wheel().SectorWeights(), ElementsAre(20, 0, 0, 0, 0, 80));
  std::set<std::string> seen;
  // 27 of the 30 spins are left. At 20 in 100, missing the cards every time has a chance of about
  // 0.0024, and the count also keeps the loop finite.
  while (seen.size() < 2 && Wheel().TurnCount() > 0) {
    const double cards = Held(RewardItemType::Amazon);
    const int spins = Wheel().TurnCount();
    const std::string sector = Spin();
    AwaitSpinEnd();
    EXPECT_EQ(Held(RewardItemType::Amazon) - cards, sector == "1" ? 3 : 0);
    EXPECT_EQ(Wheel().TurnCount(), spins - 1);
    seen.insert(sector);
  }
  EXPECT_THAT(seen, ElementsAre("1", "6"));
}

TEST_F(WheelTest, TheSkinSectorIsNeverDrawnWhileChipsAreOff) {
  LaunchWith({});
  EXPECT_THAT(Wheel().SectorWeights(), ElementsAre(20, 0, 30, 30, 15, 5));
  Device(R"({"Is": {"AllowGameFun": false}, "ab": {"eid": {"game_gold_switch": 2}}})");
  QuitAndRestart();
  // The 15 of the skin sector goes to the empty one: 5 + 15 = 20.
  EXPECT_THAT(Wheel().SectorWeights(), ElementsAre(20, 0, 30, 30, 0, 20));
  EXPECT_FALSE(FindShown("MainView/_spin"));
}

// The HUD shuts the redeem area when the guide's first dialog cannot be made, and the wheel then deals no
// chips.
TEST_F(WheelTest, NoSkinSectorWhileTheRedeemAreaIsShut) {
  const std::string choice = "uibundles/XRedeemV3/game_selection.json";
  Json spoilt = Json::parse(Resources::Read(choice));
  spoilt.erase("children");
  // The spoilt layout has to be in place before the launch, since the guide opens while the HUD is
  // being set up.
  WriteAsset(choice, spoilt.dump());
  checkFiles = false;  // as a layout spoilt after the start had checked it
  newcomer = true;
  LaunchWith({});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The HUD opens without its redeem area")));
  EXPECT_THAT(Wheel().SectorWeights(), ElementsAre(20, 0, 30, 30, 0, 20));
}

TEST_F(WheelTest, WonLevelsEarnSpinsUpToTheDailyLimit) {
  Switches(R"({"pk_switch": 2})");
  LaunchWith({.getspincount = 4, .isturncount = 4});
  // A spin takes three levels, so two wins leave one to go.
  SkipLevels(2);
  Tap("MainView/_spin");
  Tap("SpinActivityView/start");
  EXPECT_EQ(TextAt("新通用提示"), "Levels to win for a spin: 1");

  SkipLevels(7);
  // Nine levels would earn three spins, but four of the day's five were already earned, so only
  // one is added.
  EXPECT_EQ(Wheel().TurnCount(), 1);
  EXPECT_EQ(Wheel().TaskLevel(), 0);
  Spin();
  AwaitSpinEnd();
  Tap("SpinActivityView/start");
  EXPECT_THAT(TextAt("新通用提示"), StartsWith("New spins in 11h: 59m: "));
}

TEST_F(WheelTest, EarnedSpinsLapseAtMidnightAndFreeOnesStay) {
  LaunchWith({.turncount = 3, .freecount = 1, .getspincount = 5, .isturncount = 2, .tasklevel = 2});
  Pause();
  // Brings the clock to a minute before midnight. After 20 more seconds nothing has lapsed, and
  // the next 40 cross over.
  Resume(12 * kHour - 60);
  Run(20);
  EXPECT_EQ(Wheel().TurnCount(), 3);
  Run(40);
  // Of the three spins one was free, so the two earned ones go.
  EXPECT_EQ(Wheel().TurnCount(), 1);
  EXPECT_EQ(Wheel().GetSpinCount(), 1);
  // The two levels already won are forgotten too, and a spin needs the full three again.
  EXPECT_EQ(Wheel().TaskLevel(), 3);
  EXPECT_EQ(Wheel().GetTurnCount(), 5);
}

TEST_F(WheelTest, TheFootnoteIsClearOfTheBottom) {
  LaunchAt(1);
  Tap("MainView/_spin");
  Run(1);
  ExpectClearOfTheBottom("SpinActivityView/topaward");
}

TEST_F(WheelTest, TheCountsAndNoticesTellWhenThereIsAnotherSpin) {
  LaunchWith({.getspincount = 5, .isturncount = 5, .tasklevel = 1});
  SpinActivityView::OpenDialog().ShowCounts();
  EXPECT_EQ(TextAt("turntext"), "Spins left today: 0");
  EXPECT_THAT(TextAt("timenode"), StartsWith("11h"));

  SpinAddCountView::OpenDialog();
  // One of the three levels is already won.
  EXPECT_EQ(TextAt("SpinAddCountView/n2"), "Levels to win for a spin: 2");
  Tap("SpinAddCountView/ok");

  const Handle<SpinOutCountView> notice = SpinOutCountView::OpenDialog();
  notice->ShowTimeLeft();
  Run(1);
  EXPECT_TRUE(notice->isOpen());
  Pause();
  // Thirteen hours from about noon is past midnight, so there is no time left to show and the
  // notice closes itself.
  Resume(13 * kHour);
  Run(3);
  notice->ShowTimeLeft();
  EXPECT_FALSE(notice->isOpen());
}

}  // namespace
}  // namespace plummet
