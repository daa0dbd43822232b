/*
 * Plays the end of a won level and checks that what the player sees is what the wallet gets. A
 * test launches the game, opens a dialog with a reward whose multiple is known in advance, taps
 * through it and compares the stamped text, the balance and the level. GetAwardView shows the
 * multiple on a reel, MultipleRewardDialog on a strip. Balances carry over between rounds, so the
 * loops measure from values taken at the start of a round.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <numeric>

#include "game/game_manager.h"
#include "platform/scene/templates.h"
#include "platform/storage/resources.h"
#include "screens/kelvo_sdk.h"
#include "screens/level_end/reel_dialog.h"
#include "screens/level_end/sprite_reel.h"
#include "screens/quiet_play.h"
#include "services/sdk/ads/ad_presenter.h"

namespace plummet {
namespace {

using enum RewardItemType;
using testing::Contains;
using testing::ElementsAre;

class LevelEnd : public QuietPlay {
 protected:
  // A reward whose multipliers are 1, 2, 3 and so on.
  static MultipleRewardData Reward(double amount, int multiple, int multipliers = 14) {
    // The list filled below starts at 1, so index and multiple agree only while multiple lies
    // between 1 and multipliers. Reward(10, 5) has index 4 in the list 1 to 14 and pays 50.
    MultipleRewardData reward{
        .amount = amount, .index = multiple - 1, .multiple = static_cast<double>(multiple)};
    reward.muplelist.resize(multipliers);
    std::iota(reward.muplelist.begin(), reward.muplelist.end(), 1);
    return reward;
  }
  static void UseUpFreeSpins() {
    AdSdkPresenter::Instance().AddCount(SdkIdentify::ji_5(), UsedType::FREE, 100);
  }

  // The text of the cell that stands in the middle of a window.
  static std::string TextInMiddle(const std::string& window, const std::string& cells) {
    for (ui::Widget* cell : FindAllShown(cells)) {
      // Less than 5 units between the centres counts as the middle. A reel resting between two
      // cells yields "nothing", which fails the comparison readably.
      if (glm::distance(CenterOf(*cell), CenterOf(Shown(window))) < 5) return TextOf(*cell);
    }
    return "nothing";
  }
};

// The 1500 diamonds are the 300 on the label times 5. With neither close button nor mask, the
// claim is the only way on, and it asks for no video.
TEST_F(LevelEnd, TheFirstWinMustBeSpunAndPaysItsFixedMultiple) {
  Launch();
  WinLevel();
  AwaitDialog("GetAwardView");
  EXPECT_EQ(TextAt("diamondamount"), "+ 300");
  EXPECT_FALSE(FindShown("close_btn") || FindShown("GetAwardView/mask"));
  Tap("GetAwardView/claim");
  RunUntilLevel(2);
  EXPECT_EQ(Held(Diamond), 1500);
  EXPECT_THAT(TakeNativeCalls("Load2ShowRewardAd"), testing::IsEmpty());
  EXPECT_THAT(TakeSounds(), Contains(testing::HasSubstr("017_mul_gaizhang")));
}

TEST_F(LevelEnd, TheReelStopsOnWhatIsStampedAndPaidOnceHoweverOftenOneTaps) {
  LaunchAt(5);
  struct Spin {
    int multiple, multipliers;
  };
  // Three are free and the rest need a video. The long list brakes to the least speed.
  for (const auto [multiple, multipliers] : {Spin{1, 14}, {13, 14}, {14, 14}, {70, 80}, {1, 1}, {2, 2}}) {
    SCOPED_TRACE(fmt::format("x{} of {}", multiple, multipliers));
    const double before = Held(Gold);
    const int level = Level();
    GetAwardView::OpenDialog(Reward(10, multiple, multipliers));
    Tap("GetAwardView/claim");
    const Vec2 claim = CenterOf(Shown("GetAwardView/claim"));
    // Taps the same spot again and again while waiting, so the claim is pressed during the spin
    // and later during the payment. The spot is taken once beforehand, as looking it up would need
    // the button to be still shown.
    Await("the stamp", [&] { return TapAt(claim), FindShown("double"); });
    EXPECT_EQ(TextInMiddle("slot/slot", "slot/text"), fmt::format("X {}", multiple));
    EXPECT_EQ(TextAt("double"), fmt::format("x{}", multiple));
    Await("the payment", [&] { return TapAt(claim), !IsOpen("GetAwardView"); });
    // Leaves time for a second payment or level step to arrive, which the checks below would then
    // catch.
    Run(8);
    EXPECT_EQ(Held(Gold) - before, 10 * multiple);
    EXPECT_EQ(Level(), level + 1);
  }
}

TEST_F(LevelEnd, AfterAVideoWithoutRewardOneCanStillContinueWithTheBaseAmount) {
  LaunchAt(7);
  UseUpFreeSpins();
  Videos("close");
  GetAwardView::OpenDialog(Reward(10, 5));
  // The video ends without a reward, so the dialog stays open, and closing it pays the plain 10
  // instead of 50.
  Tap("GetAwardView/claim");
  Tap("close_btn");
  EXPECT_EQ(Held(Gold), 10);
  EXPECT_EQ(Level(), 8);
  EXPECT_TRUE(FindShown("_award"));
  Run(2.2);
  EXPECT_FALSE(FindShown("_award") || FindShown("_boxmask"));
}

TEST_F(LevelEnd, AVideoStillPaysWhenAnotherPlacementCannotBeRead) {
  Json placements = Json::parse(Resources::Read("SdkConfigure.json"));
  auto& list = placements["AdConfigures"];
  // Sticker is no known kind. The entry goes to the front so that the good placements are read
  // after the failure, and it must be written before the launch.
  list.insert(list.begin(), Json{{"StatictKey", "ji_9"}, {"SdkAdConfigureType", "Sticker"}});
  WriteAsset("SdkConfigure.json", placements.dump());
  LaunchAt(7);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr(R"("ji_9")")));
  UseUpFreeSpins();
  GetAwardView::OpenDialog(Reward(10, 5));
  Tap("GetAwardView/claim");
  const Vec2 claim = CenterOf(Shown("GetAwardView/claim"));
  Await("the payment", [&] { return TapAt(claim), !IsOpen("GetAwardView"); });
  Run(8);
  EXPECT_EQ(Held(Gold), 50);
  EXPECT_THAT(TakeNativeCalls("Load2ShowRewardAd"), testing::SizeIs(1));
}

TEST_F(LevelEnd, WithoutVideosTheMultipleIsPartOfTheReward) {
  Switches(R"({"show_video": 2})");
  LaunchAt(5);
  GetAwardView::OpenDialog(Reward(10, 5));
  EXPECT_EQ(TextAt("goldaward"), "+ 50");
  Tap("close_btn");
  EXPECT_EQ(Held(Gold), 50);
}

TEST_F(LevelEnd, TheDotsLeadToTheAwardLevel) {
  struct Way {
    int interval, level, dots, selected;
  };
  // A usable interval gives one dot more than its number, 4 for 3 and 8 for 7, while -1 and
  // 1000000 give none. Level 7 with interval 3 stands on index 3, the last dot, and is the one
  // case that lights it.
  for (const auto [interval, level, dots, selected] :
       {Way{3, 6, 4, 2}, {3, 7, 4, 3}, {7, 1, 8, 1}, {-1, 5, 0, -1}, {1000000, 5, 0, -1}}) {
    SCOPED_TRACE(fmt::format("level {}, interval {}", level, interval));
    Switches(fmt::format(R"({{"reward_level_interval": {}}})", interval));
    GameMgr::Find() ? QuitAndRestart() : Launch();
    GameMgr::Get().JumpToLevel(level);
    Run(0.5);
    GetAwardView::OpenDialog(Reward(10, 5));
    Run(1);
    const auto shown = FindAllShown("ProgressItem");
    // Must hold before the loop, which indexes by the expected count.
    ASSERT_EQ(std::ssize(shown), dots);
    for (int i = 0; i < dots; ++i) {
      const auto& dot = *shown[i]->As<ui::Panel>();
      EXPECT_EQ(dot.GetController("c2").Page() == "select", i == selected);
      EXPECT_EQ(dot.GetController("c3").Page() == "light", i == selected && i == dots - 1);
      EXPECT_GT(dot.ScreenBox().position.x, 0);
    }
  }
}

TEST_F(LevelEnd, TheStripStopsOnWhatIsPaidAndDiamondsAreRoundedUp) {
  LaunchAt(5);
  for (const int multiple : {1, 2, 14, 8}) {
    const double before = Held(Diamond);
    const int level = Level();
    MultipleRewardData reward = Reward(2.4, multiple);
    reward.AwaradType = AwaradType::DIAMAIND;
    KelvoSdk::OpenMultipleReward(reward);
    AwaitDialog("MultipleRewardDialog");
    Run(1.2);
    EXPECT_EQ(TextInMiddle("multipleNode/node", "格子倍数"), "x?");
    Tap("btnAd");
    Await("the stamp", [] { return FindShown("mulText"); });
    EXPECT_EQ(TextInMiddle("multipleNode/node", "格子倍数"), fmt::format("x{}", multiple));
    AwaitClosed("MultipleRewardDialog");
    // Rounding comes after the multiplication: 2.4 times 2 is 4.8 and pays 5, where rounding first
    // would pay 6.
    EXPECT_EQ(Held(Diamond) - before, std::ceil(2.4 * multiple));
    EXPECT_EQ(Level(), level + 1);
  }
}

TEST_F(LevelEnd, TheStripMayBeDeclinedAfterAWhile) {
  LaunchAt(7);
  UseUpFreeSpins();
  KelvoSdk::OpenMultipleReward(Reward(10, 5));
  AwaitDialog("MultipleRewardDialog");
  Run(1.5);
  EXPECT_EQ(TextAt("n36"), "100.0%");
  EXPECT_FALSE(FindShown("btnNoThanks"));
  // A video watched for something else spins nothing here.
  KelvoSdk::CheckShowReward(SdkIdentify::ji_6());
  Run(1);
  EXPECT_TRUE(FindShown("btnAd"));
  Tap("btnNoThanks");
  EXPECT_EQ(Held(Gold), 10);
  EXPECT_EQ(Level(), 8);
}

TEST_F(LevelEnd, TheSpriteReelRunsForItsTimeAndSettles) {
  Launch();
  WriteAsset("Reel.json", R"({"components": {"SlotItem": {"m_Timer": 0.5}},
                              "children": [{"name": "Up"}, {"name": "Down"}]})");
  SceneObject& reel = Templates::Instantiate("Reel");
  reel.Get<SlotItem>().StartSlotItem();
  // The timer of 0.5 seconds lies between the two looks, at 0.4 and 0.8.
  Run(0.4);
  EXPECT_TRUE(reel.Get<SlotItem>().SlotState());
  Run(0.4);
  EXPECT_FALSE(reel.Get<SlotItem>().SlotState());
  // Which child ends in the middle is left open.
  EXPECT_THAT((std::array{reel.Child("Up").LocalPosition().y, reel.Child("Down").LocalPosition().y}),
              testing::UnorderedElementsAre(0.0f, -1.86f));
}

}  // namespace
}  // namespace plummet
