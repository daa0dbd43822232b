/*
 * Checks the main HUD over a level attempt: its counters and buttons, the redeem area, the award
 * banner, power mode and the play tip. Tests launch the game, play or tap, and look at what is
 * shown on the stage. The earning and newcomer settings and any spoilt layout must be in place
 * before launch, since the HUD sets its parts up while it opens. Where a part is meant to fail,
 * the expected errors are taken and matched, and the rest of the HUD must go on working.
 */
#include <nlohmann/json.hpp>

#include "framework/app/dialogs/dialog_manager.h"
#include "game/ball/ball.h"
#include "game/game_manager.h"
#include "platform/storage/resources.h"
#include "platform/ui/stage.h"
#include "screens/hud/main_view.h"
#include "screens/hud/tips_view.h"
#include "screens/quiet_play.h"

namespace plummet {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Hud = QuietPlay;

// Compares only the left edge with the right end of the stage, because the buttons checked here
// slide out to the right.
bool IsOnScreen(const char* path) {
  return Shown(path).ScreenBox().position.x < ui::Stage::Root().ScreenBox().End().x;
}
bool IsBallHeld() { return GameMgr::Get().PlayerMgr.Ball()->TouchDown(); }

TEST_F(Hud, FollowsAnAttemptAndComesBackForTheNext) {
  Launch();
  EXPECT_EQ(TextAt("MainView/_topslider"), "1 2");
  EXPECT_EQ(TextAt("MainView/_card"), "3");
  const int blocks = BlocksLeft();

  BreakDownTo(blocks / 2);
  Run(0.5);
  // The counter shows blocks broken, not blocks left.
  EXPECT_EQ(TextAt("_goalcount"), std::to_string(blocks - BlocksLeft()));
  EXPECT_EQ(TextAt("MainView/_gold"), RewardPresenter::Instance().goldString());
  EXPECT_FALSE(FindShown("_start"));
  EXPECT_FALSE(IsOnScreen("_shop") || IsOnScreen("_setbtn"));

  WinLevel();
  // Resizes while the HUD is away, so the shop button has to come back at the new right edge and
  // not at the old one.
  engine->Resize({960, 720});
  Tap("GetAwardView/claim");
  RunUntilLevel(2);
  Run(0.5);
  EXPECT_EQ(TextAt("MainView/_topslider"), "2 3");
  EXPECT_EQ(TextAt("_goalcount"), "0");
  EXPECT_TRUE(FindShown("_start"));
  EXPECT_NEAR(Shown("_shop").ScreenBox().End().x, 960, 10);
}

TEST_F(Hud, ButtonsAreTrackedButIdleBetweenAWinAndItsReward) {
  Launch();
  WinLevel();
  // Drops what was tracked up to the win, so the click matched below is the card's.
  TakeTracked();
  Tap("MainView/_card");
  EXPECT_THAT(TakeTracked(), Contains("c_index"));
  EXPECT_FALSE(IsOpen("BuyView"));
}

TEST_F(Hud, TheEarningEntriesAreThereOnlyWhileEarningIsOn) {
  Switches(R"({"daily_spin": 1})");
  Launch();
  for (const bool earning : {false, true}) {
    Earning(earning);
    QuitAndRestart();
    for (const char* entry : {"_rdeem", "_skins", "_spin"})
      EXPECT_EQ(FindShown(entry) != nullptr, earning) << entry;
    for (const char* counter : {"MainView/_gold", "MainView/_dimond"}) {
      Tap(counter);
      EXPECT_EQ(std::ranges::count(TakeTracked(), "s_redeem"), earning ? 1 : 0) << counter;
      // A dialog opened by the first counter would cover the second.
      SDialogManager::CloseAllDialog();
    }
  }
}

// A layout that lacks one of its children.
std::string Without(const std::string& layout, const std::string& child) {
  Json document = Json::parse(Resources::Read(layout));
  Json children = Json::array();
  for (const Json& each : document["children"]) {
    if (each["name"] != child) children.push_back(each);
  }
  document["children"] = children;
  return document.dump();
}

// Here the choice of a game, which the guide opens while the redeem area is set up, lacks its list. The rest
// of the HUD opens, the area's buttons stay away for good, and its guide does not keep trying.
TEST_F(Hud, OpensWithoutAPartThatCannotBeSetUp) {
  const std::string choice = "uibundles/XRedeemV3/game_selection.json";
  WriteAsset(choice, Without(choice, "list"));
  checkFiles = false;  // as a layout spoilt after the start had checked it
  Earning(true);
  newcomer = true;
  Launch();
  Run(2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The HUD opens without its redeem area")));
  EXPECT_TRUE(FindShown("MainView/_gold"));
  EXPECT_FALSE(FindShown("MainView/_rdeem") || FindShown("MainView/_skins"));
  // Long enough for a guide that kept trying to show itself by a dialog or another error.
  Run(20);
  EXPECT_FALSE(SDialogManager::hasAnyDialog());
  EXPECT_THAT(TakeErrors(), IsEmpty());
  Tap("MainView/_gold");
  Run(1);
  EXPECT_FALSE(SDialogManager::hasAnyDialog());

  PlayOnTo(2);
  EXPECT_TRUE(FindShown("MainView/_shop"));
  EXPECT_FALSE(FindShown("MainView/_rdeem") || FindShown("MainView/_skins"));
  QuitAndRestart();
  EXPECT_EQ(Level(), 2);
  // The restart meets the same spoilt layout, so whatever it reports again is expected and
  // dropped.
  std::ignore = TakeErrors();
}

// Earning comes on after the HUD has opened, and the guide's first dialog cannot be made: the area shuts,
// once.
TEST_F(Hud, APartThatFailsLaterIsShutForGood) {
  const std::string choice = "uibundles/XRedeemV3/game_selection.json";
  WriteAsset(choice, Without(choice, "list"));
  checkFiles = false;  // as a layout spoilt after the start had checked it
  Earning(true);
  // Starts with earning switched off, so the redeem area is not yet put to the test and the launch
  // reports nothing.
  Device(R"({"ab": {"eid": {"game_gold_switch": 2}}})");
  newcomer = true;
  Launch();
  Run(2);
  EXPECT_THAT(TakeErrors(), IsEmpty());
  Device(R"({"ab": {"eid": {"game_gold_switch": 1}}})");
  Run(10);

  // Exactly one error may come up in ten seconds, so the failed dialog is not tried again.
  EXPECT_THAT(TakeErrors(),
              ElementsAre(AllOf(HasSubstr("The redeem area is shut"), HasSubstr("选择游戏页面V3"))));
  EXPECT_FALSE(SDialogManager::hasAnyDialog());
  EXPECT_FALSE(FindShown("MainView/_rdeem") || FindShown("MainView/_skins"));
  Tap("MainView/_gold");
  Run(1);
  EXPECT_FALSE(SDialogManager::hasAnyDialog());
  PlayOnTo(2);
  EXPECT_FALSE(FindShown("MainView/_rdeem") || FindShown("MainView/_skins"));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Hud, ATouchThatBeginsUnderADialogNeverReachesTheBall) {
  Launch();
  TipsView::OpenDialog();
  Run(1);
  // Its dimming layer would take the touch first.
  for (ui::Widget* layer : ui::Stage::Root().Children()) layer->touchable = layer->ItemName() == "MainView";
  Press({270, 800});
  Drag({280, 800});
  EXPECT_FALSE(IsBallHeld());
  Release();

  AwaitClosed("TipsView");
  // The refusal lasts only as long as the dialog: a new press at the same point takes hold of the
  // ball.
  Press({270, 800});
  EXPECT_TRUE(IsBallHeld());
}

TEST_F(Hud, TheAwardBannersBoxMaskStaysUntilTheMaskHasFaded) {
  Launch();
  MainView::Get().ShowAward();
  // Stops just short of two seconds, when the banner is gone but its box mask is still at full
  // strength. By 2.1 seconds both masks are done.
  Run(1.9);
  EXPECT_FALSE(FindShown("_award"));
  EXPECT_FLOAT_EQ(Shown("_boxmask").Alpha(), 0.6f);
  Run(0.2);
  EXPECT_FALSE(FindShown("_boxmask"));
  EXPECT_EQ(MainView::Get().Child("_mask").Alpha(), 0);
}

TEST_F(Hud, PowerModeIsAnnouncedAndWarnsBeforeItEnds) {
  Launch();
  // Holds the ball down while waiting for the first tip and lets go while waiting for the second,
  // so that power mode can run out. It gives up after 600 frames. A failed assertion leaves only
  // this lambda, not the test.
  const auto diveUntil = [&](const std::string& tip) {
    for (int frame = 0; frame < 600 && !(FindShown("_tipsNode") && TextAt("_tipsNode") == tip); ++frame) {
      Hold(tip == "Unstoppable!");
    }
    ASSERT_EQ(TextAt("_tipsNode"), tip);
  };
  // Starts close to full, so a short dive is enough to set power mode off.
  GameMgr::Get().DataMgr.MainData().fireprcent = 0.9f;
  diveUntil("Unstoppable!");
  // Twelve more frames of diving show that the warning does not come together with the
  // announcement.
  for (int frame = 0; frame < 12; ++frame) Hold(true);
  EXPECT_FALSE(FindShown("_warning"));
  diveUntil("Watch out!");
  EXPECT_TRUE(FindShown("_warning"));
  Run(0.3);
  Run(2);
  EXPECT_FALSE(FindShown("_tipsNode") || FindShown("flame"));
}

TEST_F(Hud, ThePlayTipOfLevelTwoGoesAtATapOrByItself) {
  LaunchAt(2);
  Tap("玩法提示2");
  EXPECT_FALSE(FindShown("玩法提示2"));

  QuitAndRestart();
  // The tip leaves by itself somewhere between 9 and 10.5 seconds after the restart.
  Run(9);
  EXPECT_TRUE(FindShown("玩法提示2"));
  Run(1.5);
  EXPECT_FALSE(FindShown("玩法提示2"));
}

}  // namespace
}  // namespace plummet
