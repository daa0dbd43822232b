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
  void Install(int version, bool wheel) {
    newcomer = true;
    Switches(fmt::format(R"({{"change_pages_version": {}, "daily_spin": {}}})", version, wheel ? 1 : 2));
    name_ = fmt::format("v{}{}_", version, wheel ? "_wheel" : "");
    Launch();
  }

  static int LitStep() {
    const auto* guide = SDialogManager::GetDialog<RedeemGuideDialog>();
    return guide && FindShown("RedeemGuideDialog/maskSprite") ? guide->guideId() : 0;
  }

  // False once nothing has asked for a tap for a while.
  bool TapWhatIsAsked() {
    const auto isAsked = [] {
      return LitStep() != 0 || (SDialogManager::hasAnyDialog() && !IsOpen("RedeemGuideDialog"));
    };
    if (!RunUntil(isAsked, 3)) return false;
    Run(2);
    if (const int step = LitStep()) {
      steps.push_back(step);
      Shot(name_ + std::to_string(step));
      const ui::Widget& finger = Shown("RedeemGuideDialog/finger");
      TapAt(finger.LocalToScreen(finger.Pivot() * finger.Size()));
    } else {
      const std::string dialog = SDialogManager::OpenNames().back();
      Shot(name_ + dialog + std::to_string(Redeem().selectGameCount()));
      Answer(dialog);
    }
    return true;
  }

  void Answer(const std::string& dialog) {
    if (dialog == "SelectGameDialogV3") {
      Tap("game_RB");
      Tap("btnConfirm");
    } else if (dialog == "AccountInputDialogV3") {
      Tap("btnSubmitLater");
    } else if (dialog == "RedeemSelectGameDialog") {
      Tap(Redeem().HasSelectGame() ? "game_PM" : "game_RB");
      Tap("btnSubmit");
    } else if (dialog == "RedeemGuideRewardDialogs") {
      Tap("btnClaim");
    } else if (dialog == "SpinActivityView" && FindShown("SpinActivityView/hand")) {
      Tap("SpinActivityView/start");
      AwaitDialog("SpinAwardView");
      AwaitClosed("SpinAwardView");
    } else {
      throw std::runtime_error("The guide left the player alone in " + dialog);
    }
  }

  void FollowToFreePlay() {
    for (int taps = 0; TapWhatIsAsked(); ++taps) ASSERT_LT(taps, 30) << "The guide goes round in circles";
    EXPECT_FALSE(SDialogManager::hasAnyDialog());
    EXPECT_TRUE(RedeemInitMgr::isFinishAllGuide());
    BreakDownTo(BlocksLeft() - 1);
  }

  std::vector<int> steps;

 private:
  std::string name_;
};

struct Route {
  int version;
  bool wheel;
  std::vector<int> steps;
};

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
  for (int taps = 1;; ++taps) {
    SCOPED_TRACE(fmt::format("restarted after {} taps", taps));
    Install(GetParam().version, GetParam().wheel);
    for (int made = 0; made < taps; ++made) {
      if (!TapWhatIsAsked()) return;
    }
    taps % 2 ? QuitAndRestart() : KillAndRestart();
    FollowToFreePlay();
    ExpectOneGift();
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
  Press({270, 700});
  Run(1);
  Release();
  EXPECT_THAT(SDialogManager::OpenNames(), testing::ElementsAre("RedeemGuideDialog"));
  EXPECT_EQ(BlocksLeft(), blocks);
}

TEST_F(Guide, AStepThatCannotBeTappedEndsIt) {
  LaunchVersion(3);
  const auto expectToEnd = [&](int step, const std::function<void(ui::Widget&)>& spoil) {
    OpenPage();
    const Handle back = Shown("btnBack");
    RedeemGuideDialog::OpenDialog(step);
    spoil(*back);
    Run(3);
    EXPECT_FALSE(IsOpen("RedeemGuideDialog"));
    back->SetVisible(back->touchable = true);
    Tap("btnBack");
  };
  expectToEnd(XRedeemGuideId::gidV3_3007, [](auto&) { /* The wheel is not open. */ });
  expectToEnd(XRedeemGuideId::gidV3_3005, [](auto& back) { back.SetVisible(false); });
  expectToEnd(XRedeemGuideId::gidV3_3005, [](auto& back) { back.touchable = false; });
}

TEST_F(Guide, WaitsForTheEarningSwitchAndForTheLevelToEnd) {
  Device(R"({"Is": {"AllowGameFun": false}})");
  Install(3, false);
  BreakDownTo(BlocksLeft() - 1);
  Device(R"({"Is": {"AllowGameFun": true}, "ab": {"eid": {"news": 1}}})");
  Run(2);
  EXPECT_FALSE(SDialogManager::hasAnyDialog());
  QuitAndRestart();
  AwaitDialog("SelectGameDialogV3");
}

}  // namespace
}  // namespace plummet
