/*
 * Walks through loading, the hints during play, and the ends of levels, and has each screen
 * pictured. The legs that end levels run through them three times: as usual, with the free uses
 * spent, and without the earning features. They depend on the level they start from, since level 7
 * ends in the award reel and level 8, the fourth of its period, in chests.
 */
#include "app/boot.h"
#include "game/game_manager.h"
#include "game/rewards/formulas.h"
#include "play/tour/tour.h"
#include "screens/hud/tips_view.h"
#include "screens/kelvo_sdk.h"
#include "screens/videos.h"

namespace plummet {
namespace {

TEST_P(Tour, Loading) {
  // With this answer the loading screen is still up after six seconds, where an ordinary start
  // leaves it after about four.
  Device(R"({"Is": {"LoadingReady": false}})");
  Boot();
  Look("first_start", 6);
  Tap("m_btn");
  Await("the question", [] { return FindShown("m_btnYes"); });
  Look("consent");
}

TEST_P(Tour, Hud) {
  LaunchAt(2);
  Look("play_tip");
  Tap("玩法提示2");
  TipsView::OpenDialog();
  Look("tip_dialog");
  AwaitClosed("TipsView");

  GameMgr::Get().DataMgr.MainData().fireprcent = 0.9f;
  Await("power mode", [&] {
    // The condition does the playing: each time it is checked, Hold keeps the finger down or
    // renews a press that the ball missed.
    Hold(true);
    return FindShown("_tipsNode");
  });
  Look("power", 0.3);
  Hold(false);
  Await("the warning", [] { return FindShown("_warning"); });
  Look("power_warning", 0.3);
}

TEST_P(Tour, Levels) {
  LaunchAt(7);
  Look("ready");
  Tap("MainView/_card");
  Look("cards");
  Tap("_claim");
  Run(2);

  DiePastHalfway();
  Look("revive", 1.4);
  Tap("_nothanks");
  Look("score", 2);
  Tap("_restart");

  WinLevel();
  Look("reel", 3.2);
  Tap("GetAwardView/claim");
  Look("lever", 0.3);
  Await("the stamp", [] { return FindShown("double"); });
  Look("stamp", 0.85);
  RunUntilLevel(8);
  Look("banner", 0.9);

  WinLevel();
  Look("chests", 2.5);
  PickChest();
  Look("chest_reward", 3);
  Tap("btnClaim");
  Look("counters", 0.7);
  Run(3);
  Tap("BounsView/_continue");
  RunUntilLevel(9);

  // The data depends on the current level, so level 9 must have been reached before the strip is
  // opened.
  KelvoSdk::OpenMultipleReward(ExcelContrl::Ins().GetMultipleData(Level()));
  Look("strip", 3);
  Tap("btnAd");
  Await("the stamp", [] { return FindShown("mulText"); });
  Look("strip_stamp", 0.9);
  RunUntilLevel(10);
}

TEST_P(Tour, Videos) {
  LaunchAt(7);
  // Spends the free uses of both placements until none is left, because the screens below are to
  // be seen in that state.
  for (const AdSdkIdInfo& placement : {SdkIdentify::ji_5(), SdkIdentify::ji_6()}) {
    while (TakeFreeUse(placement)) continue;
  }
  DiePastHalfway();
  Look("revive", 1.4);
  Tap("_nothanks");
  Tap("_restart");

  WinLevel();
  Look("reel", 6);
  Tap("GetAwardView/claim");
  RunUntilLevel(8);
  WinLevel();
  Look("chests", 3);
  Tap("BounsView/_continue");
  RunUntilLevel(9);

  KelvoSdk::OpenMultipleReward(ExcelContrl::Ins().GetMultipleData(Level()));
  Look("strip", 4);
}

TEST_P(Tour, LevelsWithoutEarning) {
  Earning(false);
  Switches(R"({"show_video": 2})");
  LaunchAt(7);
  Look("ready");
  Tap("MainView/_card");
  Tap("_goldbuy");
  Look("card_sale", 0.5);
  Tap("BuyView/_close");

  WinLevel();
  Look("reward", 3.2);
  Tap("close_btn");
  RunUntilLevel(8);
  WinLevel();
  // Without earning the reward comes up by itself after level 8, with no chest to pick as in the
  // Levels leg.
  AwaitDialog("HybridView");
  Look("chest_reward", 2);
}

}  // namespace
}  // namespace plummet
