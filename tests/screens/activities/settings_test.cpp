/*
 * Drives the settings dialog and the debug panel behind it by tapping, then compares the managers,
 * wallet, level and screen texts with what was tapped. The plain settings tests run with the debug
 * button hidden. DebugPanelTest turns it on through the device configuration before launch and
 * opens the panel in SetUp, so its tests begin with the list on screen.
 */
#include "activity_test.h"
#include "framework/app/sound/audio_manager.h"
#include "framework/app/sound/vibration_manager.h"
#include "platform/ui/widgets/list.h"
#include "screens/race/race_presenter.h"
#include "screens/wheel/wheel_presenter.h"

namespace plummet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using SettingsTest = ActivityTest;

TEST_F(SettingsTest, EachSwitchIsKept) {
  // The order is sound, music, vibration, and the expected triples below follow it.
  const auto switches = [] {
    return std::vector{SAudioManager::instance().isSoundOpen(), SAudioManager::instance().isMusicOpen(),
                       SVibrationManager::instance().isVibrationOpen()};
  };
  LaunchAt(1);
  Tap("MainView/_setbtn");
  Tap("SetView/_MusicBtn");
  EXPECT_THAT(switches(), ElementsAre(true, false, true));
  EXPECT_FALSE(FindShown("SetView/_TestBtn"));

  QuitAndRestart();
  Tap("MainView/_setbtn");
  Tap("SetView/_AudioBtn");
  // Music is still off from before the restart, so only the sound changes here.
  EXPECT_THAT(switches(), ElementsAre(false, false, true));
  Tap("SetView/_MusicBtn");
  Tap("SetView/_VibrationBtn");
  EXPECT_THAT(switches(), ElementsAre(false, true, false));

  TakeNativeCalls("Jump");
  for (const char* link : {"_PrivacyBtn", "_TermsBtn", "_ContactBtn"}) Tap(link);
  EXPECT_THAT(TakeNativeCalls("Jump"),
              ElementsAre(HasSubstr("Privacy"), HasSubstr("Terms"), HasSubstr("Email")));
  Tap("SetView/_CloseBtn");
  EXPECT_FALSE(IsOpen("SetView"));
}

TEST_F(SettingsTest, ALanguageRewritesEveryOpenScreenAtOnce) {
  LaunchAt(1);
  Tap("MainView/_setbtn");
  const std::string hud = TextAt("MainView/_goal");
  TakeTracked();
  // Choosing the language that is already set must work like the first choice, with one tracked
  // click per round.
  for (int twice = 0; twice < 2; ++twice) {
    Tap("SetView/_Language");
    Tap("ComboPopup/es");
  }
  EXPECT_THAT(TakeTracked(), ElementsAre("c_index", "c_index"));
  EXPECT_EQ(TextAt("SetView/frame/title"), "Ajustes");
  EXPECT_NE(TextAt("MainView/_goal"), hud);
}

class DebugPanelTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    // The value of TestConfig is itself JSON held in a string, hence the escaped quotes.
    Device(R"({"getString": {"TestConfig": "{\"log\": true}"}})");
    LaunchAt(1);
    Tap("MainView/_setbtn");
    Tap("SetView/_TestBtn");
  }

  // A row may lie outside the visible part of the list, so it is scrolled into view before it is
  // touched.
  void Reveal(const std::string& row) { Shown("TestView/_List").As<ui::List>()->ScrollToShow(Shown(row)); }
  void Command(const std::string& row) {
    Reveal(row);
    Tap(row);
  }
  void Command(const std::string& row, const std::string& number) {
    Reveal(row);
    Type(row + "/n11", number);
    Tap(row + "/n12");
  }
};

TEST_F(DebugPanelTest, NumberRowsTakeOnlyFiniteNumbers) {
  // These cover empty text, trailing letters, non-finite words and 1e999, which overflows a
  // double.
  for (const char* bad : {"", "abc", "12x", "nan", "inf", "1e999"}) Command("增加钻石", bad);
  EXPECT_EQ(Wallet()[RewardItemType::Diamond], 0);
  Command("增加钻石", "12.3");
  EXPECT_EQ(TextAt("增加钻石/n13"), "12.3");
  Command("清除钻石");
  EXPECT_EQ(Wallet()[RewardItemType::Diamond], 0);

  // These are finite numbers but no usable levels, so the level must stay at 1.
  for (const char* bad : {"0", "-3", "1e30"}) Command("跳到第n关", bad);
  EXPECT_EQ(Level(), 1);
  // The fraction is cut off, not rounded. Level 9 lies past the award levels 4 and 8, hence an
  // awardlevel of 2.
  Command("跳到第n关", "9.7");
  EXPECT_EQ(Level(), 9);
  EXPECT_EQ(Progress().awardlevel, 2);
  EXPECT_FALSE(IsOpen("TestView"));
}

TEST_F(DebugPanelTest, ItDrivesTheWheelAndTheRace) {
  Command("大转盘次数++");
  EXPECT_EQ(SpinActivityPrecenter::Instance().TurnCount(), 3);

  // A result that no race has led to pays nothing.
  Command("打开限时pk活动结束界面");
  Tap("TimeLimitFinshView/claim");
  EXPECT_EQ(TimeLimitPrecenter::Instance().GetData().count, 0);

  GameMgr::Get().JumpToLevel(5);
  SkipLevels(1);
  Tap("TimeLimitView/go");
  Tap("SetView/_TestBtn");
  Command("限时pk活动跳关", "10");
  EXPECT_EQ(Level(), 10);
  // The race began at level 6, so a jump to 10 counts as 10 - 6 = 4 levels won.
  EXPECT_EQ(TimeLimitPrecenter::Instance().GetData().mylevel, 4);
}

}  // namespace
}  // namespace plummet
