/*
 * Walks past the shop, the settings, the rating question, the prize wheel and the race, and has a
 * picture taken at each stop. Switches that a leg depends on are set before its launch. Where
 * playing would take long or depend on chance, the legs call the game directly, by passing levels
 * or opening a dialog with chosen contents, and use taps for the rest.
 */
#include "game/game_manager.h"
#include "play/tour/tour.h"
#include "screens/wheel/notice_dialogs.h"
#include "screens/wheel/prize_dialog.h"

namespace plummet {
namespace {

TEST_P(Tour, ShopAndSettings) {
  LaunchAt(7);
  Tap("MainView/_shop");
  Look("shop");
  TapAt(CenterOf(*FindAllShown("ShopView/ShopItem").at(4)));
  Look("shop_locked", 0.5);
  Tap("ShopView/_roback");
  Run(3);

  Tap("MainView/_setbtn");
  Tap("SetView/_MusicBtn");
  Look("settings");
  Tap("SetView/_Language");
  Look("languages");

  // The start asks the device for TestConfig, so the new answer needs a restart before the test
  // button can be tapped.
  Device(R"({"getString": {"TestConfig": "{\"log\": true}"}})");
  QuitAndRestart();
  Tap("MainView/_setbtn");
  Tap("SetView/_TestBtn");
  Look("debug");
}

TEST_P(Tour, Rating) {
  Switches(R"({"fun_rate_switch": 1})");
  LaunchAt(4);
  // Brings up the rating question without playing, by resetting awardlevel and leaving an award
  // level by hand.
  const auto ask = [&] {
    Run(2);
    GameMgr::Get().DataMgr.GameData().awardlevel = 0;
    GameMgr::Get().LeaveAwardLevel();
  };
  ask();
  Look("question");
  Tap("EvaluateDialog/star_gray3");
  Look("feedback");

  // The five-star answer starts from a new install, so nothing of the three-star answer carries
  // over.
  Uninstall();
  LaunchAt(4);
  ask();
  Tap("EvaluateDialog/star_gray5");
  Look("store");
}

TEST_P(Tour, Wheel) {
  Switches(R"({"daily_spin": 1})");
  Launch();
  Tap("MainView/_spin");
  Look("first");
  for (int spin = 0; spin < 2; ++spin) {
    Tap("SpinActivityView/start");
    AwaitDialog("SpinAwardView");
    AwaitClosed("SpinAwardView");
  }
  Run(2);
  Tap("SpinActivityView/start");
  Look("no_spins", 0.5);

  using enum SpinPrize;
  // The first pair spells out its type because the element type of the list is deduced from it;
  // the braced entries after it are converted to that type.
  for (const auto& [name, prize] : {std::pair{"cards", SpinItemData{Cards, 3}},
                                    {"gold", {Gold, 12500}},
                                    {"diamonds", {Diamonds, 1000}},
                                    {"chips", {SkinChip, 1}}}) {
    Run(3);
    SpinAwardView::OpenDialog(prize);
    Look(name, 1.2);
    SDialogManager::CloseDialog<SpinAwardView>();
  }
  Run(3);
  SpinAddCountView::OpenDialog();
  Look("more_levels");
  Tap("SpinAddCountView/ok");
  SpinOutCountView::OpenDialog().ShowTimeLeft();
  Look("tomorrow");
}

TEST_P(Tour, Race) {
  Switches(R"({"pk_switch": 1})");
  LaunchAt(5);
  KillAndRestart();
  Run(2);
  const auto win = [](int levels) {
    // Passes levels without playing them, so the race moves on by level count alone.
    for (int level = 0; level < levels; ++level) GameMgr::Get().NextLevel();
  };
  win(1);
  AwaitDialog("TimeLimitView");
  Look("intro");
  Tap("TimeLimitView/go");
  Run(4);
  win(3);
  Look("head_bar", 4);
  Await(
      "the result", [] { return IsOpen("TimeLimitFinshView"); }, 300);
  Look("result", 1.5);
  Tap("TimeLimitFinshView/claim");

  // The bound on the level ends the loop even if the view does not open.
  while (!IsOpen("TimeLimitAniView") && Level() < 30) {
    win(1);
    Run(0.5);
  }
  Look("matching");
}

}  // namespace
}  // namespace plummet
