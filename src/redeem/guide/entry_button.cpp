#include "redeem/guide/entry_button.h"

#include "framework/app/dialogs/dialog_manager.h"
#include "framework/app/ui/ui_extend.h"
#include "platform/ui/widgets/loader.h"
#include "redeem/guide/guide_dialog.h"
#include "redeem/guide/guide_ids.h"
#include "redeem/guide/welcome_gift_dialog.h"
#include "redeem/needs.h"
#include "redeem/presenter/redeem_presenter.h"
#include "redeem/redeem_helper.h"
#include "redeem/selection/games_dialog.h"
#include "redeem/selection/main_game_dialog.h"
#include "redeem/tracking.h"
#include "services/config/core_data_presenter.h"

namespace plummet {
namespace {

constexpr char kGuideTimer[] = "CheckXRedeemGuide";
constexpr float kGuideCheckSeconds = 0.5f;

XRedeemPresenter& Redeem() { return XRedeemPresenter::Instance(); }

bool IsEarning() { return CoreDataPresenter::GameAbData().openMoney(); }

void Enter() {
  if (!XRedeemHelper::isRedeemOffered()) return;
  RedeemEventTrack::ClickRedeemIcon();
  XRedeemHelper::configAdapter().Track_ClickRedeem();
  XRedeemHelper::OpenOrShut(XRedeemHelper::OpenRedeemDialog);
  // The wheel stands in for the daily gift, so a look at the page is all that the red dot asks for.
  if (IsWheelOpen()) Redeem().hasGetDailyDiamond(true);
}

void UpdateButton() {
  if (const auto button = RedeemInitMgr::BtnRedeem()) {
    button->SetVisible(XRedeemHelper::isRedeemOffered());
    button->touchable = XRedeemHelper::isRedeemOffered();
  }
}

void UpdateRedDot() {
  auto* button = dynamic_cast<ui::Panel*>(RedeemInitMgr::BtnRedeem().Get());
  if (!button || XRedeemHelper::PageVersion() != 3) return;
  SUIExtend::ApplyControllerPage(*button, "showReddot", Redeem().hasGetDailyDiamond() ? "no" : "yes");
}

}  // namespace

void RedeemInitMgr::InitRedeem(ui::Widget& btn, ui::Widget& endNode) {
  RedeemInitMgr& self = Single<RedeemInitMgr>();
  self.button_ = btn;
  self.endNode_ = endNode;
  btn.OnClick(self, Enter);

  CoreDataPresenter::Instance().listener.OnAbUpdate(self, [] {
    UpdateButton();
    // An update may bring another configuration, which the guide may have been waiting for.
    InitGuideTimer();
    CheckXRedeemGuide();
  });
  Redeem().listener.OnChooseGameChanges(self, UpdateButton);
  SPlayer::listener().OnSecondTick(self, UpdateRedDot);
  UpdateButton();
  UpdateRedDot();

  InitGuideTimer();
  CheckXRedeemGuide();
}

void RedeemInitMgr::Shut() {
  SPlayer::timer().RemoveTimer(kGuideTimer);
  SPlayer::RemoveAllListener(Single<RedeemInitMgr>());
  UpdateButton();
}

void RedeemInitMgr::InitGuideTimer() {
  if (isFinishAllGuide()) return;
  SPlayer::timer().SetTimer(kGuideCheckSeconds, CheckXRedeemGuide, kGuideTimer, STimer::kForever);
}

bool RedeemInitMgr::isFinishRedeemGuide() {
  if (XRedeemHelper::PageVersion() == 3) return Redeem().isReceiveGuideVal();
  return Redeem().guideId() > XRedeemGuideId::gid1001;
}

bool RedeemInitMgr::isFinishAllGuide() {
  return Redeem().HasSelectGame() && Redeem().isReceiveGuideVal() && isFinishRedeemGuide();
}

void RedeemInitMgr::CheckXRedeemGuide() {
  if (!XRedeemHelper::configAdapter().AllowShowXRedeemGuide())
    return Util::Trace("CheckXRedeemGuide 游戏中，禁止游戏币指引");
  if (!IsEarning()) return;
  // Without the configuration's games there is nowhere to lead, and nothing changes before an A/B update.
  if (!Redeem().HasGameConfig()) {
    LogWarning("The redeem area stays closed: its configuration offers no games");
    return SPlayer::timer().RemoveTimer(kGuideTimer);
  }
  if (SDialogManager::hasAnyDialog()) return;
  if (isFinishAllGuide()) {
    Util::Trace("CheckXRedeemGuide 已完成全部指引  -----------Remove Timer-----------");
    return SPlayer::timer().RemoveTimer(kGuideTimer);
  }

  Util::Trace("CheckXRedeemGuide Timer Check");
  XRedeemHelper::OpenOrShut([] {
    if (!Redeem().HasSelectGame()) return OpenSelectGameDialog();
    if (!Redeem().isReceiveGuideVal() && XRedeemHelper::PageVersion() != 3) {
      RedeemGuideRewardDialogs::OpenDialog();
    } else {
      // The later steps are taken up by the screens that they belong to.
      Single<RedeemInitMgr>().PointAtButton();
    }
  });
}

void RedeemInitMgr::PointAtButton() {
  // At first the button may still lie under the dialog that has just closed. But a guide that has given up on
  // it waits until it is free, or it would take the screen back every half second.
  if (!(hasPointed_ ? IsWithinReach(button_) : IsInSight(button_))) return;
  hasPointed_ = true;
  RedeemGuideDialog::OpenDialog(XRedeemGuideId::gid1001);
}

void RedeemInitMgr::OpenSelectGameDialog() {
  if (XRedeemHelper::PageVersion() == 3) {
    SelectGameDialogV3::OpenDialog();
  } else {
    RedeemSelectGameDialog::OpenDialog();
  }
}

std::string RedeemInitMgr::GetGameIcon(RedeemGameType game) {
  return ui::Packages::Url(XRedeemHelper::commonPkg, "gameIcon-" + NameOf(game));
}

std::string RedeemInitMgr::GetGameTopIcon(RedeemGameType game) {
  return ui::Packages::Url(XRedeemHelper::redeemPkgV1, "game-" + NameOf(game));
}

std::string RedeemInitMgr::GetSkinBannerIcon(RedeemGameType game) {
  return ui::Packages::Url(XRedeemHelper::redeemPkgV1, "banner-" + NameOf(game));
}

void RedeemInitMgr::ShowFramedGameIcon(ui::Panel& holder, RedeemGameType game) {
  auto& loader = holder.Get<ui::Loader>("icon");
  loader.SetIcon(gameIconLabelUrl);
  loader.Content()->SetIcon(IsPartnerGame(game) ? GetGameIcon(game) : "");
}

}  // namespace plummet
