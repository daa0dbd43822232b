/*
 * Walks through the redeem guide, the redeem pages in their three versions, the player's profile
 * and the chip dialogs, and has each screen pictured. Apart from the guide leg, the legs store a
 * save that is already past the guide before they launch, so the pages can be opened at once.
 * Chips and currencies are then given directly instead of being earned, which puts the pages into
 * states worth a picture.
 */
#include <fmt/core.h>

#include "framework/app/util/util.h"
#include "play/tour/tour.h"
#include "redeem/chips/chip_presenter.h"
#include "redeem/chips/rewards/reward_dialog.h"
#include "redeem/presenter/redeem_data.h"

namespace plummet {
namespace {

using enum RedeemGameType;

// In Latin letters it would be taken for a text left in English.
constexpr const char* kAccount = "20481024";

// The order of the games matters: with this list FF, in the middle, is the main game, and
// GiveChips gives its chips to that game's roles.
XRedeemData PastTheGuide(int version) {
  return {.version = version, .guideId = 4000, .isReceiveGuideVal = true, .selectGameList = {ML, FF, PM}};
}

void GiveChips(int role, int chips) {
  // The presenter counts in atoms, so whole chips are multiplied first.
  SkinChipPresenter::Instance().AddRewardChipCount(FF, role, chips * kAtomsPerUnit, SkinFromId::game_fullAd);
}

TEST_P(Tour, Guide) {
  newcomer = true;
  const struct {
    int version, wheel;
    const char* games;
  } routes[] = {
      {3, 1, "1,2,3,4,5,6,7,8,9"}, {3, 2, "1,2,3,4,5,6"}, {1, 1, "1,2,3,4,5,6"}, {2, 2, "1,2,3,4,5,6,7,8,9"}};
  for (const auto& [version, wheel, games] : routes) {
    // Doubled braces come out as single ones in the JSON, and {2} is used twice, so both keys get
    // the same games.
    Switches(fmt::format(
        R"({{"change_pages_version": {0}, "daily_spin": {1}, "choose_games": "{2}", "choose_games_v3": "{2}"}})",
        version, wheel, games));
    Uninstall();
    Launch();
    // The picture is taken while a prompt is up, and answering it leads to the next; the loop ends
    // when no further prompt comes.
    for (; AwaitPrompt(); AnswerPrompt()) {
      // A lit step gives its number as the name; when LitStep is 0 the last of the open dialogs
      // gives its own.
      const std::string prompt = LitStep() ? std::to_string(LitStep()) : SDialogManager::OpenNames().back();
      // The wheel is answered like any other prompt but not pictured.
      if (prompt != "SpinActivityView") Look(fmt::format("v{}_{}", version, prompt), 0);
    }
  }
}

TEST_P(Tour, Pages) {
  for (const int version : {1, 2, 3}) {
    const auto look = [&](const char* screen, double after) {
      Look(fmt::format("v{}_{}", version, screen), after);
    };
    Uninstall();
    Store(PastTheGuide(version));
    Launch();
    Give(RewardItemType::Diamond, 123456);
    Give(RewardItemType::Gold, 7654321);
    // Together with the next two lines this shows a full role, one partly filled with 42 chips,
    // and one with a single chip credited to a video.
    GiveChips(6, 100);
    GiveChips(7, 42);
    SkinChipPresenter::Instance().AddRewardChipCount(FF, 8, kAtomsPerUnit, SkinFromId::skinShop_video);

    Tap("MainView/_skins");
    look("skins", 3);
    SDialogManager::CloseAllDialog();
    Tap("_rdeem");
    look("offers", 4);
    // Version 3 has no redeem button to look for here; the offer itself takes the touch.
    TapAt(CenterOf(*FindAllShown(version == 3 ? "list/兑换itemV3" : "btnRedeem").at(0)));
    look("account", 1);
    Type("XRedeemInputDialog/input", kAccount);
    Tap("XRedeemInputDialog/btnOk");
    AwaitDialog("XRedeemSuccessDialog");
    look("success", 1);
    Tap("XRedeemSuccessDialog/btnOk");
    Tap(version == 1 ? "redeemInfoBtn" : "btnRule");
    look("rules", 1);
  }
}

TEST_P(Tour, Profile) {
  Switches(R"({"pk_switch": 1, "show_add_redeem": 2})");
  Store(PastTheGuide(3));
  Launch();
  Tap("_rdeem");
  Type("userBox/inputText", kAccount);
  Tap("userBox/btnSubmit");
  Tap("btnOpen");
  Look("daily_gift", 1.5);
  Tap("btnClaim");
  Look("user_box", 4);
  Tap("headbtn");
  Tap("avatar_4");
  Look("avatars");
  Tap("SelectHeadDialogV3/close");
  Tap("btnReselectGame");
  Tap("game_ML");
  Look("another_game");
  Tap("btnReconfirm");

  Tap("btnBack");
  Util::IsTestMode(true);
  Tap("MainView/_skins");
  Look("test_skins");
  SDialogManager::CloseAllDialog();
  Tap("_rdeem");
  Tap("btnTest");
  Look("test_panel");
}

TEST_P(Tour, Chips) {
  Store(PastTheGuide(1));
  LaunchAt(4);
  SkinChipRewardDialog::OpenDialog(SkinChipRewardInfo{});
  Look("free", 1.5);
  Tap("m_btnFree");
  AwaitDialog("SkinChipGuideDialog");
  Look("guide", 2);
  Tap("MainView/_skins");
  Run(1);
  TapAt(CenterOf(*FindAllShown("btnClaim").at(0)));
  Look("for_a_video", 3.5);
  Tap("noThanks");
  SDialogManager::CloseAllDialog();

  // Level 4 closes an award period, so winning it brings the chests that PickChest waits for.
  WinLevel();
  PickChest();
  Look("in_a_chest", 3.5);
}

}  // namespace
}  // namespace plummet
