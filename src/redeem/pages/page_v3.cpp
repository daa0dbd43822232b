/*
 * Shows the items of the first game in the presenter's list and keeps them, the daily box and the
 * player's picture up to date through the presenter's listeners. An open prize wheel does away
 * with the daily box, which changes both the layout and the step where the guide begins. While a
 * gift is flying, a shared flag holds back the balances at the top.
 */
#include "redeem/pages/page_v3.h"

#include "redeem/account/user_box.h"
#include "redeem/daily/daily_gift_dialog.h"
#include "redeem/guide/guide_ids.h"
#include "redeem/needs.h"
#include "redeem/pages/redeem_item.h"
#include "redeem/presenter/redeem_presenter.h"
#include "redeem/redeem_helper.h"
#include "redeem/tracking.h"

namespace plummet {
namespace {

// The list without the daily box above it, on a screen of the design size.
constexpr float kTallListTop = 435;
constexpr Vec2 kTallListSize{983, 1375};

// Shared rather than kept in the page, so a hold can be set while no page is open.
struct TopBar {
  bool isHeld = false;
};

XRedeemPresenter& Redeem() { return XRedeemPresenter::Instance(); }

}  // namespace

bool XRedeemDialogV3::stopUpdateReward() { return Single<TopBar>().isHeld; }

// The flag changes before the update is asked for, since UpdateTopRewardUi reads it: with true the
// call does nothing, with false the balances are redrawn.
void XRedeemDialogV3::stopUpdateReward(bool stop) {
  Single<TopBar>().isHeld = stop;
  if (auto* page = SDialogManager::GetDialog<XRedeemDialogV3>()) page->UpdateTopRewardUi();
}

void XRedeemDialogV3::Preload() {
  WarmItems(
      [](RedeemGameType) -> RedeemItem& {
        return ui::Packages::CreateAs<XRedeemItemV3>(XRedeemItemV3::ITEMURL);
      },
      MainGame);
}

void XRedeemDialogV3::OnInit() {
  ui::Packages::Register<UserInfoEditBox>(UserInfoEditBox::kUrl);
  SetContentWith(XRedeemHelper::redeemPkgV3, "兑换首页V3", FixMode::Full);
}

void XRedeemDialogV3::OnEnter() {
  mainGame = Redeem().GetGameList().at(0);
  Child<UserInfoEditBox>("userBox").Init();
  // The box is only hidden, so UpdateDailyBox still finds its parts afterwards.
  if (IsWheelOpen()) RemoveDailyBox();
  InitTopRewardUi();
  UpdateDailyBox();
  UpdateRedeemItems();
  CheckRedeemGuide();

  Redeem().listener.OnMainGameChanged(this, [this] { OnSelectGameChanged(); });
  Redeem().listener.OnDailyDiamondChanged(this, [this] { UpdateDailyBox(); });
  Redeem().listener.ChangeHead(this, [this] { ChangeHead(); });
}

void XRedeemDialogV3::InitTouchListener() {
  RedeemPage::InitTouchListener();
  AddButtonClick("dailyBox.btnOpen", [] {
    RedeemEventTrack::ClickDailyDiamondOpen();
    DailyRewardDialogV3::OpenDialog();
  });
}

void XRedeemDialogV3::UpdateTopRewardUi() {
  if (!stopUpdateReward()) RedeemPage::UpdateTopRewardUi();
}

void XRedeemDialogV3::RemoveDailyBox() {
  Child("dailyBox").SetVisible(false);
  ui::Widget& list = Child("list");
  list.SetY(kTallListTop);
  list.SetSize(kTallListSize + list.Drift().size);
  Child("guide").SetY(kTallListTop);
}

void XRedeemDialogV3::UpdateDailyBox() {
  const bool isTaken = Redeem().hasGetDailyDiamond();
  auto& box = Child<ui::Panel>("dailyBox");
  box.GetController("allowOpen").Select(isTaken ? "no" : "yes");
  box.Get("btnOpen").SetGrayed(isTaken);
  box.Get("btnOpen").touchable = !isTaken;
}

void XRedeemDialogV3::UpdateRedeemItems() { ShowItems<XRedeemItemV3>("list", mainGame); }

void XRedeemDialogV3::CheckRedeemGuide() {
  using Step = XRedeemGuideId;
  const int reached = Redeem().guideId();
  // gidV3_3003 is not resumed as it stands: its button is in DailyRewardDialogV3, which gidV3_3002
  // has the player open. From gidV3_3005 on, nothing is started here.
  if (reached == 0 || reached == Step::gid1001 || reached == Step::gidV3_3003) {
    // With the wheel there is no daily box, and so no first gift to wait for.
    if (IsWheelOpen()) Redeem().isReceiveGuideVal(true);
    StartGuide(IsWheelOpen() ? Step::gidV3_3004 : Step::gidV3_3002, "guide");
  } else if (reached > 3000 && reached < Step::gidV3_3005) {
    StartGuide(reached, "guide");
  }
}

void XRedeemDialogV3::OnSelectGameChanged() {
  ChangeHead();
  const RedeemGameType game = Redeem().GetGameList().at(0);
  // mainGame takes the new value either way, and the list is filled again only if the old one
  // differed.
  if (std::exchange(mainGame, game) != game) UpdateRedeemItems();
}

void XRedeemDialogV3::ChangeHead() { Child<UserInfoEditBox>("userBox").RefreshHead(); }

}  // namespace plummet
