/*
 * Shows one role as an item of a skin page and handles the taps on it. Init stores an entry, and
 * each change of the counts makes the item fetch a new one from the presenter and draw itself
 * again. UpdateUi fills in what the versions share, then calls ShowDetails for the rest. Claiming
 * and redeeming are checked here against the presenter's rules and then passed on to dialogs.
 */
#include "redeem/chips/pages/skin_item.h"

#include "framework/app/ui/ui_extend.h"
#include "platform/ui/widgets/progress_bar.h"
#include "redeem/account/input_dialog.h"
#include "redeem/chips/rewards/reward_dialog.h"
#include "redeem/chips/skin_util.h"
#include "redeem/redeem_helper.h"
#include "redeem/test_panel/test_panel.h"
#include "services/language/language_manager.h"
#include "services/tips/big_tips.h"

namespace plummet {
namespace {

SkinChipPresenter& Chips() { return SkinChipPresenter::Instance(); }

}  // namespace

void SkinItem::OnBuilt() {
  LanguageMgr::AddObserver(this);
  LanguageMgr::Instance().listener.OnLanguageChange(this, [this] { UpdateUi(); });
  Chips().listener.OnSkinChipCountChange(this, [this] { UpdateShowEntry(); });
  Bar().SetIcon(XRedeemHelper::configAdapter().GetRewardTypeIcon(GameOutType::Skin));
}

// The item must already have a parent, as UpdateUi returns early without one and the texts would
// stay unset. Init may be called again with another role, which is how a pooled item is reused.
void SkinItem::Init(const SkinChipShowEntry& entry) {
  entry_ = entry;
  Get(parts_.picture).SetIcon(PictureUrl());
  AddTestButtons();
  UpdateUi();
}

void SkinItem::UpdateShowEntry() {
  // An item outside a list stays subscribed, so events still reach it and have to be ignored.
  if (!IsInUse()) return;
  entry_ = Chips().GetSkinChipShowEntry(entry_.gameType, entry_.skinChipId);
  UpdateUi();
}

void SkinItem::UpdateUi() {
  if (!IsInUse()) return;
  LanguageMgr::SetText(Get("nameText"), entry_.name);
  auto& bar = Get<ui::ProgressBar>(parts_.bar);
  bar.SetMax(static_cast<double>(entry_.maxCount));
  bar.SetValue(static_cast<double>(entry_.curCount));
  Get(parts_.count)
      .SetText(SkinUtil::ToValueString(entry_.curCount) + "/" + SkinUtil::ToValueString(entry_.maxCount));
  // Progress counts whole skins, so 250000 of 500000 atoms is 0.5 and shows the claim tab, while 1
  // or more shows the redeem tab.
  GetController("tabBtn").Select(entry_.progress >= 1 ? "redeem" : "claim");
  ShowDetails();
}

void SkinItem::Redeem() const {
  const ResultCode refusal = Chips().CheckRedeemOk(entry_.gameType, entry_.skinChipId);
  // A refusal ends in a tip. Otherwise the dialog asks for the account, and no chips have been
  // spent yet.
  if (refusal != ResultCode::Ok) return BigTips::ShowTips(refusal);
  XRedeemInputDialog::OpenDialog(entry_.gameType, GameOutType::Skin, entry_.skinChipId);
}

void SkinItem::AddTestButtons() {
  auto& list = Get<ui::Panel>("testList");
  list.touchable = Util::IsTestMode();
  list.SetVisible(Util::IsTestMode() && !XRedeemTestModeDialog::HideTestBtn());
  // A reused item already has its buttons, which must not be added a second time.
  if (!Util::IsTestMode() || list.ChildCount() > 0) return;

  const auto add = [&](const std::string& title, auto operation, int64_t amount) {
    ui::Widget& button = list.Add(ui::Packages::Create(XRedeemHelper::commonPkg, "skin_测试按钮"));
    button.SetText(title);
    button.OnClick(this, [=, this](ui::EventInfo& click) {
      // Without this the tap would also reach the item itself, and in version 3 that means
      // redeeming. The role is read from entry_ at the time of the tap, so the buttons follow a
      // reused item to its new role.
      click.StopBubbling();
      (Chips().*operation)(entry_.gameType, entry_.skinChipId, amount);
    });
  };
  // The last amount, 0, resets the role instead of adding to it.
  for (const int atoms : {1000, 10000, 50000, 100000, 500000, 0})
    add("+" + SkinUtil::ToValueString(atoms), &SkinChipPresenter::test_AddRewardChipCount, atoms);
  for (const int seconds : {60, 300})
    add(fmt::format("-{}s", seconds), &SkinChipPresenter::test_coolingTime, seconds);
}

void ClaimableSkinItem::OnBuilt() {
  SkinItem::OnBuilt();
  Get("btnRedeem").OnClick(this, [this] { Redeem(); });
  Get("btnClaim").OnClick(this, [this] { Claim(); });
  SPlayer::listener().OnSecondTick(this, [this] { OnSecondTick(); });
}

bool ClaimableSkinItem::isVideoLimit() const {
  return Chips().IsVideoLimit(entry().gameType, entry().skinChipId);
}

// Seconds left, which must drop below 0 before the cooling counts as over: with a rewardTime of
// 1300, second 1300 still cools and 1301 does not.
int64_t ClaimableSkinItem::coolingTime() const { return entry().rewardTime - Util::localTimeStamp(); }

void ClaimableSkinItem::ShowDetails() {
  Get("btnClaim").SetVisible(!entry().isClaimLimit);
  // Sets the button's state at once instead of leaving it until the next tick.
  OnSecondTick();
}

void ClaimableSkinItem::OnSecondTick() {
  if (!IsInUse()) return;
  auto& claim = Get<ui::Panel>("btnClaim");
  // The video limit takes precedence over the cooling, so a role at its limit shows no countdown
  // as its state.
  claim.GetController("tab").Select(isVideoLimit() ? "limit" : isCoolingEnd() ? "title" : "cooling");
  claim.Get("time").SetText(Util::FormatSeconds(isCoolingEnd() ? 0 : coolingTime(), 3));
}

void ClaimableSkinItem::Claim() const {
  // Checked again at the tap, in the same order as the button's states, since the button may have
  // changed since it was drawn.
  if (Chips().IsVideoLimit(entry().gameType, entry().skinChipId, true))
    return BigTips::ShowTips(ResultCode::ContinueTomorrowTps);
  if (!isCoolingEnd()) return BigTips::ShowTips(ResultCode::WaitInfo);
  SkinChipRewardDialog::OpenDialog(SkinChipRewardInfo{.gameType = entry().gameType,
                                                      .fromId = SkinFromId::skinShop_video,
                                                      .showEntry = entry(),
                                                      .endNode = Bar()});
}

std::string SkinChipItem::PictureUrl() const {
  return ui::Packages::Url(XRedeemHelper::skinPkg, entry().iconUrl);
}

void SkinChipItem::ShowDetails() {
  ClaimableSkinItem::ShowDetails();
  LanguageMgr::SetText(Get("infoText"), entry().info);
  // A role without a description has its name centred in the space.
  GetController("tabNamePos").Select(entry().info.empty() ? "center" : "top");
}

std::string SkinChipItemV2::PictureUrl() const {
  return ui::Packages::Url(XRedeemHelper::redeemPkgV2, entry().iconUrl);
}

void SkinChipItemV3::OnBuilt() {
  SkinItem::OnBuilt();
  // The whole card takes the tap. This version skips the claim button and the tick each second, as
  // it derives from SkinItem directly.
  OnClick(this, [this] { Redeem(); });
}

// The card comes from the common package, while the other versions load the role's icon from their
// own.
std::string SkinChipItemV3::PictureUrl() const {
  return ui::Packages::Url(XRedeemHelper::commonPkg, entry().cardUrl);
}

}  // namespace plummet
