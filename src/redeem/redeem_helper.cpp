/*
 * Opens the redeem area's dialogs in the player's page version, loads that version's packages, and
 * answers whether redeeming and skin chips are on offer. Set-up runs once through Init, which
 * preloads before it hands the buttons to the two entry managers. Shutting raises one flag, which
 * the offer checks and both dialog openers consult first. The version is read from the presenter
 * at each call and folded to 1, 2 or 3, so packages and dialogs are picked by the same rule.
 */
#include "redeem/redeem_helper.h"

#include <fmt/core.h>

#include "framework/app/dialogs/dialog_manager.h"
#include "platform/ui/packages.h"
#include "redeem/account/user_box.h"
#include "redeem/chips/chip_tracking.h"
#include "redeem/chips/pages/skin_pages.h"
#include "redeem/chips/rewards/reward_group.h"
#include "redeem/chips/skin_button.h"
#include "redeem/guide/entry_button.h"
#include "redeem/pages/page_v1.h"
#include "redeem/pages/page_v2.h"
#include "redeem/pages/page_v3.h"
#include "redeem/presenter/redeem_presenter.h"
#include "redeem/selection/game_tab.h"
#include "redeem/tracking.h"
#include "services/config/core_data_presenter.h"

namespace plummet {
namespace {

constexpr const char* kRewardGroup = "皮肤碎片-奖励组";

// Each subclass that can be made replaces the one before it, so with several the last in the list
// wins. The base class serves when none yields an adapter.
std::unique_ptr<XRedeemConfigAdapterBase> MakeAdapter() {
  std::unique_ptr<XRedeemConfigAdapterBase> adapter;
  for (const auto& subclass : ReflectionUtils::GetSubClassName<XRedeemConfigAdapterBase>()) {
    Guarded([&] { adapter = subclass.make(); });
  }
  if (adapter) return adapter;
  LogWarning("没有找到XRedeemConfigAdapter的子类，使用默认");
  return std::make_unique<XRedeemConfigAdapterBase>();
}

void LoadPackage(const std::string& package) {
  ui::Packages::Add("uibundles/" + package);
  ui::Packages::Warm(package);
}

// The three types are the dialogs of versions 1, 2 and 3 in that order. PageVersion returns no
// other number, so exactly one of them is asked to open.
template <class V1, class V2, class V3>
void OpenPlayersVersion() {
  const int version = XRedeemHelper::PageVersion();
  if (version == 1) V1::OpenDialog();
  if (version == 2) V2::OpenDialog();
  if (version == 3) V3::OpenDialog();
}

}  // namespace

// The adapter is made at the first request and kept in the helper, so later callers share the same
// object.
XRedeemConfigAdapterBase& XRedeemHelper::configAdapter() {
  auto& adapter = instance().adapter_;
  if (!adapter) adapter = MakeAdapter();
  return *adapter;
}

// A stored 2 or 3 is kept, while for example 0 or 7 becomes 1.
int XRedeemHelper::PageVersion() {
  const int version = XRedeemPresenter::Instance().xRedeemVersion();
  return version == 2 || version == 3 ? version : 1;
}

// Version 1 takes index 0 and version 3 takes index 2. The range kept by PageVersion is what keeps
// at() from throwing.
std::string XRedeemHelper::PagePackage() {
  return std::array{redeemPkgV1, redeemPkgV2, redeemPkgV3}.at(PageVersion() - 1);
}

void XRedeemHelper::Init(ui::Widget& redeemBtn, ui::Widget& redeemEndNode, ui::Widget& skinBtn,
                         ui::Widget& skinEndNode) {
  // The flag is raised before the work begins, so a set-up that throws midway is not started again
  // by a later call.
  if (std::exchange(hasInit, true)) return;
  Preload();
  RedeemInitMgr::InitRedeem(redeemBtn, redeemEndNode);
  SkinChipInitMgr::InitSkinChip(skinBtn, skinEndNode);
}

void XRedeemHelper::Shut() {
  // Raised before the managers are told, so whatever they ask of the helper while closing already
  // finds the area shut.
  isShut_ = true;
  RedeemInitMgr::Shut();
  SkinChipInitMgr::Shut();
}

void XRedeemHelper::OpenOrShut(const std::function<void()>& open) {
  // While an opener is already answering, the call runs bare and an exception travels up to that
  // opener.
  if (SDialogManager::IsOpenerAnswering()) return open();
  try {
    // Held only for this block: it is destroyed before the handler below runs.
    const SDialogManager::OpenerAnswers answers;
    open();
  } catch (const std::exception& failure) {
    LogError(fmt::format("The redeem area is shut: {}", failure.what()));
    instance().Shut();
  }
}

void XRedeemHelper::Preload() {
  LoadPackage(commonPkg);
  LoadPackage(PagePackage());
  switch (PageVersion()) {
    case 3:
      UserInfoEditBox::Warm();
      XRedeemDialogV3::Preload();
      SkinChipDialogV3::Preload();
      break;
    case 2:
      GameSelectItemV2::Warm();
      XRedeemDialogV2::Preload();
      SkinChipDialogV2::Preload();
      break;
    // Version 1 alone loads a separate package for the skin pages.
    default:
      LoadPackage(skinPkg);
      XRedeemDialog::Preload();
      SkinChipDialog::Preload();
  }
}

bool XRedeemHelper::isRedeemOffered() {
  return !instance().isShut_ && CoreDataPresenter::GameAbData().openMoney() &&
         XRedeemPresenter::Instance().HasGameConfig();
}

void XRedeemHelper::OpenRedeemDialog() {
  // The earning switch that isRedeemOffered also reads is not asked here.
  if (instance().isShut_ || !XRedeemPresenter::Instance().HasGameConfig()) return;
  OpenPlayersVersion<XRedeemDialog, XRedeemDialogV2, XRedeemDialogV3>();
  RedeemEventTrack::ShowRedeem();
}

void XRedeemHelper::OpenSkinDialog() {
  if (instance().isShut_) return;
  OpenPlayersVersion<SkinChipDialog, SkinChipDialogV2, SkinChipDialogV3>();
  SkinChipEventTrack::ShowSkinRedeem();
}

std::string XRedeemHelper::GetGameCoinIcon(RedeemGameType game) {
  return ui::Packages::Url(commonPkg, "coin-" + NameOf(game));
}

std::string XRedeemHelper::GetGameCoinIconBig(RedeemGameType game) {
  return ui::Packages::Url(commonPkg, "coin_big_" + NameOf(game));
}

std::string XRedeemHelper::GetMainGameCoinIcon() {
  return GetGameCoinIcon(XRedeemPresenter::Instance().firstSelectGame());
}

int64_t XRedeemHelper::GetMainGameRewardCount() {
  const XRedeemPresenter& redeem = XRedeemPresenter::Instance();
  // Without a level task there is no entry to convert, and the count is 0.
  const auto task = redeem.GetTaskRedeemEntry();
  return task ? task->GetRewardValWithGameID(redeem.firstSelectGame()) : 0;
}

bool XRedeemHelper::isSkinChipOffered() {
  return !instance().isShut_ && SkinChipPresenter::Instance().isSkinChipOffered();
}

// Not simply the opposite of isSkinChipOffered: each puts its own question to the presenter, and a
// shut area answers no to that one and yes to this one.
bool XRedeemHelper::isSkinChipOff() {
  return instance().isShut_ || SkinChipPresenter::Instance().isSkinChipOff();
}

int64_t XRedeemHelper::skinProgress() { return SkinChipPresenter::Instance().minSkinChipProgress(); }

SkinRewardGroup& XRedeemHelper::GetSkinRewardGroup() {
  auto& group = ui::Packages::CreateAs<SkinRewardGroup>(ui::Packages::Url(commonPkg, kRewardGroup));
  group.Init(true);
  return group;
}

SkinRewardGroup& XRedeemHelper::GetSkinRewardGroupAhead() {
  auto& group = ui::Packages::CreateAs<SkinRewardGroup>(ui::Packages::Url(commonPkg, kRewardGroup));
  group.ShowNewbieReward();
  return group;
}

}  // namespace plummet
