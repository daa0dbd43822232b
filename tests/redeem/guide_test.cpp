/*
 * Plays a newcomer who follows the guide, and checks which steps light up, what is paid and how
 * the guide ends or waits. TapWhatIsAsked is the motor: it waits for a prompt, notes the lit step
 * and answers, and FollowToFreePlay repeats it until nothing is asked. GuideRoute runs this for
 * each pairing of page version and wheel. The remaining tests disturb the guide with a late wheel,
 * a covered or hidden button, stray touches or a level under way.
 */
#include "platform/ui/stage.h"
#include "redeem/guide/entry_button.h"
#include "redeem/guide/guide_dialog.h"
#include "redeem/needs.h"
#include "redeem/redeem_test.h"

namespace plummet {
namespace {

using testing::ElementsAreArray;

// A newcomer who taps only what the game puts forward.
class Guide : public RedeemTest {
 protected:
  // The newcomer flag and the switches must be set before Launch. In daily_spin 1 opens the wheel
  // and 2 closes it; doubled braces print as single ones, so version 3 without the wheel gives
  // {"change_pages_version": 3, "daily_spin": 2}.
  void Install(int version, bool wheel) {
    newcomer = true;
    Switches(fmt::format(R"({{"change_pages_version": {}, "daily_spin": {}}})", version, wheel ? 1 : 2));
    Launch();
  }

  // Launches with earning forbidden, so that no guide starts, and breaks one block to get the
  // level under way. Only then is earning allowed, together with the news that makes the game read
  // its switches again.
  void AllowEarningDuringALevel(int version, bool wheel) {
    Device(R"({"Is": {"AllowGameFun": false}})");
    Install(version, wheel);
    BreakDownTo(BlocksLeft() - 1);
    Device(R"({"Is": {"AllowGameFun": true}, "ab": {"eid": {"news": 1}}})");
    Run(2);
  }

  bool TapWhatIsAsked() {
    if (!AwaitPrompt()) return false;
    // The step is read before the answer, which moves the guide on. Prompts without a lit step,
    // such as the choice of a game, give 0 and are answered but not noted.
    if (const int step = LitStep()) steps.push_back(step);
    AnswerPrompt();
    return true;
  }

  void FollowToFreePlay() {
    // ASSERT_LT leaves only this helper, not the test that called it, so the caller's own checks
    // still run after a failure.
    for (int taps = 0; TapWhatIsAsked(); ++taps) ASSERT_LT(taps, 30) << "The guide goes round in circles";
    EXPECT_FALSE(SDialogManager::hasAnyDialog());
    EXPECT_TRUE(RedeemInitMgr::isFinishAllGuide());
    // Breaking one more block shows that touches reach the board again.
    BreakDownTo(BlocksLeft() - 1);
  }

  std::vector<int> steps;
};

struct Route {
  int version;
  bool wheel;
  std::vector<int> steps;
};

// GoogleTest finds this by its name and the namespace of Route, and prints for example V3Wheel in
// place of the raw bytes.
void PrintTo(const Route& route, std::ostream* out) {
  *out << "V" << route.version << (route.wheel ? "Wheel" : "");
}

class GuideRoute : public Guide, public testing::WithParamInterface<Route> {
 protected:
  // Without the wheel, the first gift is all that a newcomer is paid.
  void ExpectOneGift() {
    if (GetParam().wheel) return;
    const RedeemConfig& config = Redeem().redeemConfig();
    EXPECT_EQ(Diamonds(),
              (GetParam().version == 3 ? config.dailyDiamond1 : config.guideReward) * kAtomsPerUnit);
  }
};

// Versions 1 and 2 share their routes. With the wheel they go from 2004 to 2005, 3007 and 3008 in
// place of 2007. In version 3 the wheel removes 3002 and 3003 and adds 3006 and 3007.
INSTANTIATE_TEST_SUITE_P(Every, GuideRoute,
                         testing::Values(Route{1, false, {1001, 2001, 2002, 2004, 2007}},
                                         Route{2, false, {1001, 2001, 2002, 2004, 2007}},
                                         Route{3, false, {1001, 3002, 3003, 3004, 3005, 3008}},
                                         Route{1, true, {1001, 2001, 2002, 2004, 2005, 3007, 3008}},
                                         Route{2, true, {1001, 2001, 2002, 2004, 2005, 3007, 3008}},
                                         Route{3, true, {1001, 3004, 3005, 3006, 3007, 3008}}));

TEST_P(GuideRoute, LeadsFromAFreshInstallToFreePlay) {
  Install(GetParam().version, GetParam().wheel);
  FollowToFreePlay();
  EXPECT_THAT(steps, ElementsAreArray(GetParam().steps));
  EXPECT_EQ(Redeem().firstSelectGame(), Game::RB);
  ExpectOneGift();
}

TEST_P(GuideRoute, SurvivesARestartAfterAnyTap) {
  // Each round installs afresh, makes one tap more than the last and restarts there, so the guide
  // is cut off after its first tap, its second and so on. The test ends when the guide runs out of
  // prompts before the wanted number of taps is made.
  for (int taps = 1;; ++taps) {
    SCOPED_TRACE(fmt::format("restarted after {} taps", taps));
    Install(GetParam().version, GetParam().wheel);
    for (int made = 0; made < taps; ++made) {
      if (!TapWhatIsAsked()) return;
    }
    // Odd counts quit and even counts kill, so both ways of stopping are tried along the route.
    taps % 2 ? QuitAndRestart() : KillAndRestart();
    FollowToFreePlay();
    ExpectOneGift();
    Uninstall();
  }
}

TEST_F(Guide, EveryStepIsTracked) {
  const std::pair<int, const char*> cases[] = {
      {1,
       "s_choose_first_game 1, s_choose_next_game, choose_first_game RB, s_new_gift RB, "
       "choose_next_game PM 0, get_new_gift, yxb_show_guide 1001, c_redeem_enter_new_v1, c_redeem_enter, "
       "c_index 5, s_redeem 1, yxb_show_guide 2001, yxb_show_guide 2002, yxb_show_guide 2004, "
       "redeem_close_new_v1, yxb_show_guide 2007, redeem_close"},
      {3,
       "s_choose_first_game 3, reselect_game RB 2, s_login_page, c_sumbit_late, choose_first_game RB, "
       "yxb_show_guide 1001, exchange_guide_v3_1, exchange_guide_v3_2, c_redeem_enter, c_index 5, "
       "s_redeem 3, yxb_show_guide 3002, exchange_guide_v3_3, exchange_guide_v3_4, c_daily_reward, "
       "s_daily_reward, yxb_show_guide 3003, exchange_guide_v3_5, exchange_guide_v3_6, "
       "yxb_show_guide 3004, exchange_guide_v3_7, claim_daily_reward, yxb_show_guide 3005, "
       "exchange_guide_v3_8, exchange_guide_v3_9, yxb_show_guide 3008, redeem_close"}};
  for (const auto& [version, expected] : cases) {
    Install(version, false);
    FollowToFreePlay();
    // Other events may come before or after, but within the expected run the order is strict and
    // nothing may slip in between.
    EXPECT_THAT(JoinValues(TakeTrackedInFull(), ", "), testing::HasSubstr(expected));
    Uninstall();
  }
}

TEST_F(Guide, FindsAWheelThatOpenedAfterTheHudWasBuilt) {
  Install(3, false);
  Switches(R"({"daily_spin": 1})");
  // The game reads its switches again only when this server has news.
  Device(R"({"ab": {"eid": {"news": 1}}})");
  FollowToFreePlay();
  EXPECT_THAT(steps, testing::Contains(3006));
}

TEST_F(Guide, BlocksEveryTouchOutsideTheLight) {
  Install(3, false);
  while (LitStep() != 1001) {
    TapWhatIsAsked();
    Run(1);
  }
  const int blocks = BlocksLeft();
  TapAt(CenterOf(Shown("_setbtn")));
  // A finger held down for a second must not reach the board either, so the number of blocks stays
  // the same.
  Press({270, 700});
  Run(1);
  Release();
  EXPECT_THAT(SDialogManager::OpenNames(), testing::ElementsAre("RedeemGuideDialog"));
  EXPECT_EQ(BlocksLeft(), blocks);
}

TEST_F(Guide, AStepThatCannotBeTappedEndsIt) {
  LaunchVersion(3);
  // The step is spoiled after it is shown, so the guide has to notice the change by itself within
  // 3 s. The handle is taken first because the button is mended through it afterwards.
  const auto expectToEnd = [&](int step, const std::function<void(ui::Widget&)>& spoil) {
    OpenPage();
    const Handle back = Shown("btnBack");
    RedeemGuideDialog::OpenDialog(step);
    spoil(*back);
    Run(3);
    EXPECT_FALSE(IsOpen("RedeemGuideDialog"));
    // The inner assignment yields true, so this restores both visibility and touch. Without it the
    // tap on the way back would fail and the page would stay open for the next case.
    back->SetVisible(back->touchable = true);
    Tap("btnBack");
  };
  expectToEnd(XRedeemGuideId::gidV3_3007, [](auto&) { /* The wheel is not open. */ });
  expectToEnd(XRedeemGuideId::gidV3_3005, [](auto& back) { back.SetVisible(false); });
  expectToEnd(XRedeemGuideId::gidV3_3005, [](auto& back) { back.touchable = false; });
}

TEST_F(Guide, TakesASecondClickOnTheSameButtonOnlyAfterAPause) {
  // Two steps in a row point at one spot: the page's way back, and a wheel button that lies on it.
  struct WheelOnTheSpot : GuidedWheel {
    bool IsOpenSpin() override { return true; }
    Handle<ui::Widget> SpinBtn() override { return spot; }
    Handle<ui::Widget> RebackBtn() override { return nullptr; }
    void SetIsShowGurid() override {}
    void SetShowSpingruid() override {}
    void SetIsNovice() override {}
    Handle<ui::Widget> spot;
  };
  LaunchVersion(3);
  OpenPage();
  ui::Panel& page = RedeemGuideDialog::GetCurRedeemDialog()->contentPane();
  // With the real button renamed, a search for btnBack finds the spot, so steps 3005 and 3006 both
  // point at one widget.
  page.Get("btnBack").name = "realBack";
  auto& spot = page.Add(ui::Make<ui::Panel>());
  spot.name = "btnBack";
  spot.opaque = true;
  spot.SetSize({200, 200});
  spot.SetPosition({440, 900});
  Port<GuidedWheel>::Plug<WheelOnTheSpot>().spot = spot;
  const auto shown = [] {
    const auto* guide = SDialogManager::GetDialog<RedeemGuideDialog>();
    return guide ? guide->guideId() : 0;
  };

  // A click holds back the next on the same button for 0.5 s, unless a screen shows a step there anew. The
  // hole opens 0.2 s after a step is shown.
  const struct {
    bool showAgain;
    std::vector<int> shownAfterEachClick;
  } cases[] = {{false, {3006, 3006, 0}}, {true, {2004, 2005, 0}}};
  for (const auto& [showAgain, expected] : cases) {
    SCOPED_TRACE(showAgain ? "shown anew" : "as it is");
    auto& guide = RedeemGuideDialog::OpenDialog(XRedeemGuideId::gidV3_3005);
    Run(0.5);
    std::vector<int> seen;
    // The clicks fall at 0, 0.3 and 0.9 s. Left as it is, the guide goes from 3005 to 3006,
    // ignores the click at 0.3 s and closes at 0.9 s. Shown anew at 2004 after the first click, it
    // accepts the one at 0.3 s, when the hole is open again, and moves to 2005.
    for (const float pause : {0.0f, 0.3f, 0.6f}) {
      Run(pause);
      TapAt(CenterOf(spot));
      if (showAgain && seen.empty()) guide.ShowGuide(XRedeemGuideId::gid2004);
      seen.push_back(shown());
    }
    EXPECT_THAT(seen, ElementsAreArray(expected));
    AwaitClosed("RedeemGuideDialog");
  }
}

TEST_F(Guide, EndsBeforeAWheelButtonThatALevelHasSlidOffTheScreen) {
  AllowEarningDuringALevel(2, true);
  Tap("_gold");
  // Five taps are only a ceiling. The loop stops when no prompt comes, which must be right after
  // 2004, where the route with a wheel would go on to 2005.
  for (int taps = 0; taps < 5 && TapWhatIsAsked();) ++taps;
  EXPECT_THAT(steps, testing::ElementsAre(2001, 2002, 2004));
  EXPECT_FALSE(SDialogManager::hasAnyDialog());
}

TEST_F(Guide, WaitsForACoveredButtonInsteadOfComingBackAgainAndAgain) {
  Install(3, false);
  TapWhatIsAsked();
  ui::Widget& button = Shown("_rdeem");
  // The opaque cover is as large as the button's parent and lies over it, so it takes the touches
  // meant for the button.
  const Handle cover = button.Parent()->Add(ui::Make<ui::Panel>());
  cover->SetSize(button.Parent()->Size());
  cover->opaque = true;
  TapWhatIsAsked();
  AwaitClosed("RedeemGuideDialog");
  // RunUntil must fail here: for 3 s the guide may not return while the button is covered. Once
  // the cover is gone, the guide has to come back and finish.
  EXPECT_FALSE(RunUntil([] { return IsOpen("RedeemGuideDialog"); }, 3));
  cover->Dispose();
  FollowToFreePlay();
}

TEST_F(Guide, LeavesTheFirstItemFreeWhenItEndsEarly) {
  // The guide points at a daily gift that is already taken.
  Switches(R"({"daily_spin": 2})");
  Store(XRedeemData{.version = 3, .isReceiveGuideVal = true, .selectGameList = {{}, Game::RB, {}}});
  Launch();
  Redeem().hasGetDailyDiamond(true);
  // The balance covers the first item, so if the tap below opens nothing, the cause is not a lack
  // of diamonds.
  GiveDiamonds(Price());
  OpenPage();
  AwaitClosed("RedeemGuideDialog");
  Run(1);
  TapAt(CenterOf(*FindAllShown("兑换itemV3").at(0)));
  EXPECT_TRUE(IsOpen("XRedeemInputDialog"));
}

TEST_F(Guide, WaitsForTheEarningSwitchAndForTheLevelToEnd) {
  AllowEarningDuringALevel(3, false);
  EXPECT_FALSE(SDialogManager::hasAnyDialog());
  // The restart leaves the level that was under way, and only then may the choice of a game
  // appear.
  QuitAndRestart();
  AwaitDialog("SelectGameDialogV3");
}

}  // namespace
}  // namespace plummet
