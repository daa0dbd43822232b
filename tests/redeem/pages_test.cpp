/*
 * Works the redeem pages by touch, from choosing a game and an account to placing an order, taking
 * the daily gift and using the test panel. Pages hides the differences between the three page
 * versions behind Offers and FirstReward, so EveryPage can run one test on all of them. Results
 * are read from labels, tracked events and saved data, often after a restart. A launch must come
 * before these helpers, since they ask for the current version.
 */
#include "framework/app/dialogs/dialog_manager.h"
#include "framework/app/util/util.h"
#include "platform/core/application.h"
#include "platform/storage/preferences.h"
#include "platform/ui/stage.h"
#include "platform/ui/widgets/input.h"
#include "redeem/needs.h"
#include "redeem/redeem_test.h"
#include "services/config/core_data_presenter.h"

namespace plummet {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Pages : public RedeemTest {
 protected:
  // The buttons of the items in view, from the top.
  static std::vector<ui::Widget*> Offers() {
    // Version 3 is tapped on the item itself, the others on the item's button. The search is
    // repeated on every call, because pointers from an earlier opening of the page must not be
    // used again.
    return FindAllShown(Redeem().xRedeemVersion() == 3 ? "XRedeemDialogV3/list/兑换itemV3" : "btnRedeem");
  }
  void TapOffer(size_t index) { TapAt(CenterOf(*Offers().at(index))); }
  std::string FirstReward() {
    return TextOf(*FindAllShown(Redeem().xRedeemVersion() == 1 ? "addText" : "rewardText").at(0));
  }
  static std::string RewardIn(Game game) {
    return fmt::format("+{}", Redeem().GetRedeemShowEntry(kDiamondItem).GetRewardValWithGameID(game));
  }
  std::string Tip() {
    // The tip needs a couple of frames to appear. If several are shown, the last one found is
    // read.
    Step(2);
    return TextOf(*FindAllShown("新通用提示").back());
  }
};

class EveryPage : public Pages, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Version, EveryPage, testing::Values(1, 2, 3));

TEST_P(EveryPage, ARedeemByTouchLeavesOneOrderAndTheChange) {
  // The brackets and braces look like text markup and the address is long. The order must keep the
  // text unchanged, and the log must not contain it.
  const std::string account = "[img]x[/img] {a=b} a.long.address.that.must.be.kept.whole@mail.example.com";
  LaunchVersion(GetParam());
  // Logging is switched on because the check on the log would also pass for an empty one.
  Util::IsLog(true);
  GiveDiamonds(Price() - kAtomsPerUnit);
  TakeTracked();
  OpenPage();
  EXPECT_EQ(FirstReward(), "+2720");
  TapOffer(0);
  EXPECT_FALSE(IsOpen("XRedeemInputDialog"));

  // The balance was one unit short of the price. Eight more make it price + 7, so one order leaves
  // 7.
  GiveDiamonds(8 * kAtomsPerUnit);
  TapOffer(0);
  // Two characters are too few for an account: the button is pressed, yet no order is saved.
  Type("XRedeemInputDialog/input", "ab");
  Tap("XRedeemInputDialog/btnOk");
  EXPECT_TRUE(Saved().cashOutRecords.empty());
  Type("XRedeemInputDialog/input", account);
  Tap("XRedeemInputDialog/btnOk");
  AwaitDialog("XRedeemSuccessDialog");
  Tap("XRedeemSuccessDialog/btnOk");
  EXPECT_EQ(TextAt("diamondLabel"), "7");
  // The first c_redeem, ending in 1, is the tap with too little money; the second, ending in 0, is
  // the one that opened the input.
  EXPECT_THAT(TakeTrackedInFull(),
              ElementsAre("c_redeem_enter", "c_index 5", fmt::format("s_redeem {}", GetParam()),
                          "c_redeem 2 1", "c_redeem 2 0", "d_redeem_sus RB 2"));
  EXPECT_THAT(LogLines(), testing::Each(Not(HasSubstr("[img]x"))));

  KillAndRestart();
  EXPECT_EQ(Diamonds(), 7 * kAtomsPerUnit);
  ASSERT_EQ(Saved().cashOutRecords.size(), 1u);
  const RedeemRecordData& order = Saved().cashOutRecords.begin()->second;
  EXPECT_EQ(order.orderKey2, "RB_101");
  EXPECT_EQ(order.centerText, account);
}

TEST_F(Pages, TheBarsOfVersion1FollowTheBalance) {
  LaunchVersion(1);
  OpenPage();
  GiveDiamonds(12 * kAtomsPerUnit);
  Step(2);
  EXPECT_THAT(TextOf(*FindAllShown("bar/m_title").at(0)), testing::StartsWith("12"));
}

TEST_P(EveryPage, ATaskPaysOnce) {
  // The target is level 2 and the saved level is 3, so the task in the third offer is already done
  // and needs no diamonds.
  Switches(R"({"targt_level": 2})");
  StoreLevel(3);
  LaunchVersion(GetParam());
  OpenPage();
  TapOffer(2);
  Type("XRedeemInputDialog/input", "mole");
  // The enter key, twice.
  const Handle input = ui::Stage::Focused();
  input->Submit();
  input->Submit();
  Tap("XRedeemSuccessDialog/btnClose");
  EXPECT_TRUE(Offers().at(2)->IsGrayed());
  Tap("btnBack");
  OpenPage();
  TapOffer(2);
  EXPECT_FALSE(IsOpen("XRedeemInputDialog"));
  EXPECT_TRUE(Offers().at(2)->IsGrayed());
  EXPECT_FALSE(Offers().at(0)->IsGrayed());
  EXPECT_EQ(Saved().cashOutRecords.size(), 1u);
}

TEST_P(EveryPage, OpeningAgainLeavesNothingBehind) {
  Switches(R"({"show_add_redeem": 2})");
  LaunchVersion(GetParam());
  const auto visit = [&] {
    OpenPage();
    EXPECT_EQ(Offers().size(), 4u);
    Tap("btnBack");
    Run(1);
    return ui::Stage::CountWidgets();
  };
  // Two visits are compared, not the state before and after one, so widgets that the first opening
  // creates for good do no harm. A second visit that adds even one widget fails.
  EXPECT_EQ(visit(), visit());
}

TEST_F(Pages, ARefusedSubmissionTellsItsReason) {
  LaunchVersion(3);
  GiveDiamonds(Price());
  OpenPage();
  TapOffer(0);
  Type("XRedeemInputDialog/input", "mole");
  // The network goes only after the dialog is open, so the refusal has to come from the submission
  // itself.
  Device(R"({"Is": {"NetworkOk": false}})");
  Tap("XRedeemInputDialog/btnOk");
  EXPECT_THAT(Tip(), ContainsRegex("[Nn]etwork|onnection"));
  EXPECT_TRUE(IsOpen("XRedeemInputDialog"));
}

TEST_F(Pages, TabsShowEachGamesRewards) {
  for (const auto& [version, tabs] : {std::pair{1, "兑换厂家-item"}, {2, "游戏选择item"}}) {
    LaunchVersion(version, {Game::LOL, Game::RB, Game::CD});
    OpenPage();
    TapAt(CenterOf(*FindAllShown(tabs).at(2)));
    EXPECT_EQ(FirstReward(), RewardIn(Game::CD));
    Uninstall();
  }
}

TEST_F(Pages, TheBroadcastLineCrossesAndComesAgain) {
  LaunchVersion(2);
  OpenPage();
  const Handle line = Shown("bottomText/title");
  EXPECT_EQ(line->X(), 1080);
  // The line starts at the right edge, 1080, and moves left past 0. A position above 0 after that
  // can only mean that it has started again.
  Await("the line to be in view", [&] { return line->X() < 0; });
  EXPECT_THAT(TextOf(*line), ContainsRegex("^Congratulations to [A-Z0-9]\\*{3,10} redeeming .* \\+[0-9]+$"));
  Await("the next line", [&] { return line->X() > 0; });
}

TEST_F(Pages, AThirdFurtherGameReplacesTheSecond) {
  newcomer = true;
  Switches(R"({"change_pages_version": 1})");
  Launch();
  // The second tap takes the choice back, which is why the submit button is out of reach.
  Tap("game_ML");
  Tap("game_ML");
  EXPECT_FALSE(IsReachable(Shown("btnSubmit")));
  Tap("game_FF");
  Tap("btnSubmit");
  Run(1.5);
  // ML and RB fill the two places beside FF, CD replaces RB, the second tap on ML frees its place
  // and PM takes it. The main game sits in the middle of the list, which gives PM, FF, CD.
  for (const char* game : {"game_ML", "game_RB", "game_CD", "game_ML", "game_PM"}) Tap(game);
  Tap("btnSubmit");
  EXPECT_THAT(Redeem().selectGameList(), ElementsAre(Game::PM, Game::FF, Game::CD));
}

TEST_F(Pages, TheFirstAccountCanBeLeftForAnotherGame) {
  newcomer = true;
  Launch();
  Tap("game_ML");
  Tap("btnConfirm");
  Tap("AccountInputDialogV3/btnBack");
  Tap("game_LOL");
  Tap("btnConfirm");
  Type("inputText", "frog");
  Tap("AccountInputDialogV3/btnSubmit");
  EXPECT_THAT(SDialogManager::OpenNames(), ElementsAre("RedeemGuideDialog"));
  EXPECT_EQ(Redeem().firstSelectGame(), Game::LOL);
  EXPECT_EQ(Redeem().mainGameUserName(), "frog");
}

TEST_F(Pages, TheUserBoxChangesAccountAvatarAndGame) {
  struct Races : RaceSwitch {
    bool IsPK() override { return true; }
  };
  LaunchVersion(3);
  Port<RaceSwitch>::Plug<Races>();
  OpenPage();
  Type("userBox/inputText", "{name=x}[color=#ff0000]");
  Tap("userBox/btnSubmit");
  // The name appears as typed, with its braces and brackets, and is cut to 16 characters and three
  // dots.
  EXPECT_EQ(TextAt("userName"), "{name=x}[color=#...");

  Tap("headbtn");
  Tap("avatar_4");
  Tap("subimt");
  // Avatar 7 is picked but not confirmed before closing, so avatar 4 must remain.
  Tap("avatar_7");
  Tap("SelectHeadDialogV3/close");
  Run(0.6);
  EXPECT_EQ(Shown("headbtn").GetIcon(), "ui://XRedeemV3/4-rb");

  TakeTracked();
  Tap("btnReselectGame");
  // The first attempt is cancelled and the second carried out, so the events must hold one cancel
  // and one reselection. The new game also resets the avatar to 0 and drops the user name.
  Tap("btnCancel");
  Tap("btnReselectGame");
  Tap("game_ML");
  Tap("btnReconfirm");
  EXPECT_EQ(FirstReward(), RewardIn(Game::ML));
  EXPECT_EQ(Shown("headbtn").GetIcon(), "ui://XRedeemV3/0-ml");
  EXPECT_EQ(FindShown("userName"), nullptr);
  Tap("btnRule");
  Run(0.6);
  EXPECT_THAT(TakeTrackedInFull(),
              ElementsAre("c_reselect_game", "s_reselect_game", "s_choose_first_game 3",
                          "cancel_reselect_game", "c_reselect_game", "s_reselect_game",
                          "s_choose_first_game 3", "reselect_game ML 2", "s_instructions"));
}

TEST_F(Pages, TheDailyGiftRollsUpToTheBalanceOnceADay) {
  Switches(R"({"daily_spin": 2})");
  LaunchVersion(3);
  OpenPage();
  const double gift = Redeem().GetDailyRewardDiamondV3().reward;
  Tap("btnOpen");
  Tap("btnClaim");
  Run(0.5);
  EXPECT_EQ(TextAt("diamondLabel"), "0");
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    std::string shown = TextAt("diamondLabel");
    // Without this, std::stod would stop at the comma and read 1,234 as 1, and the limit below
    // would pass for a label that had run past the gift.
    std::erase(shown, ',');
    ASSERT_LE(std::stod(shown), gift);
  }
  EXPECT_EQ(TextAt("diamondLabel"), RewardPresenter::Instance().diamondString());
  EXPECT_EQ(Diamonds(), gift * kAtomsPerUnit);

  KillAndRestart();
  OpenPage();
  EXPECT_FALSE(IsReachable(Shown("btnOpen")));
  Pause();
  // A whole day passes while the game is paused, which makes the gift available again without a
  // restart.
  Resume(24 * 60 * 60);
  Tap("btnOpen");
}

class TestPanel : public Pages {
 protected:
  void OpenPanel() {
    LaunchVersion(3);
    Util::IsTestMode(true);
    OpenPage();
    Tap("btnTest");
  }
};

TEST_F(TestPanel, SetsABalanceAndThePageVersion) {
  OpenPanel();
  Tap("+钻石: 10");
  // Typing sets the balance and does not add to it: 12.5 units are 125000 atoms, whereas adding to
  // the 10 from the button would give 225000.
  Type("输入钻石=", "12.5");
  Tap("游戏币版本=2");
  EXPECT_EQ(Diamonds(), 125000);
  OpenPage();
  EXPECT_TRUE(IsOpen("XRedeemDialogV2"));
}

TEST_F(TestPanel, WipesTheSavesOnlyForANumericVersionThatExists) {
  OpenPanel();
  // No configuration has this number, so the panel names the file it looked for, keeps the saves
  // and does not quit.
  Type("输入数值版本=", "77");
  Tap("+钻石: 10");
  EXPECT_THAT(Tip(), HasSubstr("game_core_config_77"));
  EXPECT_TRUE(Preferences::Has("__Option_XREDEEM.XRedeemData"));
  EXPECT_FALSE(Application::Get().quitRequested);

  Tap("数值版本=103");
  EXPECT_TRUE(Application::Get().quitRequested);
  // The wipe takes effect across the restart: the new configuration is in use, the diamonds are
  // back to 0 and the chosen game is forgotten.
  QuitAndRestart();
  EXPECT_EQ(CoreDataPresenter::GameCoreConfig().version, 103);
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_FALSE(Redeem().HasSelectGame());
}

}  // namespace
}  // namespace plummet
