/*
 * Connects the HUD's children to their handlers, for the finger that steers the ball and for the
 * buttons. A touch on the click area sets _TouchDown unless a dialog is open, and the flag holds
 * until the touch ends. AcceptClick reads that flag, so the buttons that heed its answer do
 * nothing during a dive. Those buttons then open their dialogs, some depending on the A/B switch.
 */
#include "framework/app/dialogs/dialog_manager.h"
#include "framework/app/root/player.h"
#include "game/game_manager.h"
#include "game/tower/fixtures.h"
#include "game/track_config.h"
#include "screens/hud/main_view.h"
#include "screens/kelvo_sdk.h"
#include "screens/revive/card_dialogs.h"
#include "screens/settings/settings_dialog.h"
#include "screens/shop/shop_dialog.h"
#include "screens/wheel/wheel_presenter.h"
#include "services/sdk/sdk_track.h"

namespace plummet {
namespace {

constexpr Vec3 kLightOnTheShop{3, 24, -36};

}  // namespace

void MainView::InitButtons() {
  const auto on = [this](const char* child, ui::Event event, void (MainView::*handler)()) {
    // The handler is captured by value, because the event fires long after this helper has
    // returned.
    Child(child).On(event, this, [=, this] { (this->*handler)(); });
  };
  on("_clickarea", ui::Event::TouchBegin, &MainView::InputAreaStart);
  on("_clickarea", ui::Event::TouchMove, &MainView::InputAreaMove);
  on("_clickarea", ui::Event::TouchEnd, &MainView::InputAreaEnd);
  on("_setbtn", ui::Event::Click, &MainView::SetHundler);
  on("_card", ui::Event::Click, &MainView::RseverHundler);
  on("_gold", ui::Event::Click, &MainView::GoldHundler);
  on("_dimond", ui::Event::Click, &MainView::DimonedHundler);
  on("_shop", ui::Event::Click, &MainView::ShopHundler);
  on("_spin", ui::Event::Click, &MainView::SpinHundler);
}

void MainView::InputAreaStart() {
  _TouchDown = !SDialogManager::hasAnyDialog();
  // The start counts as a first move, so a finger that presses and stays still already acts.
  InputAreaMove();
}

void MainView::InputAreaMove() {
  // A touch that was refused at its start stays refused.
  if (!_TouchDown) return;
  GameMgr::Get().PlayerMgr.SetTouch(true);
  // Lifting the finger does not clear this flag; InputAreaEnd resets the touch alone.
  GameMgr::Get().DataMgr.IsGameIng = true;
}

void MainView::InputAreaEnd() {
  GameMgr::Get().PlayerMgr.SetTouch(false);
  _TouchDown = false;
}

bool MainView::AcceptClick(Entry entry) {
  // Tracking comes before the check, so refused clicks are counted too. The entry's number is what
  // is sent: a click on the shop sends 8.
  SdkTrack::Track512Commit(TrackConfig::c_index, static_cast<int>(entry));
  return !_TouchDown && !GameMgr::Get().DataMgr.IsAwardIng;
}

void MainView::SetHundler() {
  if (AcceptClick(Entry::Settings)) SetView::OpenDialog();
}

void MainView::RseverHundler() {
  if (!AcceptClick(Entry::Cards)) return;
  if (KelvoSdk::AB()) {
    GetCurryView::OpenDialog();
  } else {
    BuyView::OpenDialog();
  }
}

void MainView::GoldHundler() {
  // AcceptClick stands first so that the click is tracked even with the switch off.
  if (AcceptClick(Entry::Gold) && KelvoSdk::AB()) KelvoSdk::OpenRedeemDialog();
}

void MainView::DimonedHundler() {
  if (AcceptClick(Entry::Diamonds) && KelvoSdk::AB()) KelvoSdk::OpenRedeemDialog();
}

void MainView::ShopHundler() {
  // The shop opens whatever the answer.
  AcceptClick(Entry::Shop);
  ShopView::OpenDialog(GameMgr::Get().DataMgr.ShopData());
  Light::Ins().SetRoatation(kLightOnTheShop);
  SPlayer::isRunning(true);
}

// Entry has no value for the wheel, so this click goes to the presenter untracked.
void MainView::SpinHundler() { SpinActivityPrecenter::Instance().ShowView(); }

}  // namespace plummet
