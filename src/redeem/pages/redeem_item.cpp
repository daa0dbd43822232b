/*
 * Draws one offer of a game in the looks of the three page versions and starts its redemption.
 * Init stores the game and the entry, and UpdateUi calls the Draw of the subclass before it
 * settles the button. UpdateAllData goes the same way with a fresh entry from the presenter, so an
 * item needs one Init before it.
 */
#include "redeem/pages/redeem_item.h"

#include "platform/ui/widgets/text.h"
#include "redeem/account/input_dialog.h"
#include "redeem/presenter/redeem_presenter.h"
#include "redeem/redeem_helper.h"
#include "redeem/tracking.h"
#include "services/language/language_manager.h"
#include "services/tips/big_tips.h"

namespace plummet {
namespace {

constexpr float kTaskIconScale = 1.5f;

XRedeemPresenter& Redeem() { return XRedeemPresenter::Instance(); }

}  // namespace

void RedeemItem::OnBuilt() {
  InitTouchEvents();
  LanguageMgr::AddObserver(this);
}

void RedeemItem::InitTouchEvents() {
  RedeemButton().OnClick(this, [this] { DoRedeem(); });
}

void RedeemItem::FollowBalances() {
  Redeem().listener.OnRewardValueUpdate(this, [this] { UpdateAllData(); });
  Redeem().listener.OnCashOutOk(this, [this] { UpdateAllData(); });
}

void RedeemItem::Init(RedeemGameType game, const RedeemShowEntry& entry) {
  gameType = game;
  redeemEntry = entry;
  UpdateUi();
}

void RedeemItem::UpdateAllData() { Init(gameType, Redeem().GetRedeemShowEntry(redeemEntry.redeemId)); }

void RedeemItem::UpdateUi() {
  Draw();
  // A task pays only once.
  if (IsTask() && redeemEntry.progress >= 1 && Redeem().HasRedeemOut(GameOutType::Task)) {
    // UpdateUi does not turn the button on again; for pooled items XRedeemObjPool::GetObject does.
    RedeemButton().touchable = false;
    RedeemButton().SetGrayed(true);
  }
}

void RedeemItem::DoRedeem() {
  const ResultCode code = Redeem().AllowDoRedeem(redeemEntry.redeemId);
  const bool isRefused = code != ResultCode::Ok;
  // The click is tracked before the refusal is shown, so refused clicks are counted too, with
  // isRefused to tell them apart.
  RedeemEventTrack::ClickRedeem(redeemEntry.outType, isRefused);
  if (isRefused) return BigTips::ShowTips(code);
  XRedeemInputDialog::OpenDialog(gameType, redeemEntry.outType, redeemEntry.redeemId);
}

void RedeemItem::ShowCoins() {
  Get("ico").SetIcon(XRedeemHelper::GetGameCoinIcon(gameType));
  Get("iconBig").SetIcon(XRedeemHelper::GetGameCoinIconBig(gameType));
}

void RedeemItem::ShowReward(ui::Widget& text) const {
  text.SetText("+" + std::to_string(redeemEntry.GetRewardValWithGameID(gameType)));
}

void RedeemItem::ShowProgress(ui::ProgressBar& bar, ui::Text& title) const {
  title.SetVariable("count", redeemEntry.curStr).SetVariable("maxCount", redeemEntry.targetStr);
  // progress is a fraction and the bar counts in hundredths, so 0.25 sets it to 25.
  bar.SetValue(redeemEntry.progress * 100);
}

void RedeemItem::ShowCostType(ui::Label& label) const {
  label.GetController("type").Select(LowerCaseNameOf(redeemEntry.outType));
  label.SetIcon(XRedeemHelper::configAdapter().GetRewardTypeIcon(redeemEntry.outType));
}

void XRedeemItem::OnBuilt() {
  RedeemItem::OnBuilt();
  // The layout's width is kept, because Draw runs again on each update and sets the size anew: 40
  // stays 40, or becomes 60 for a task, and does not grow from one Draw to the next.
  iconWidth = Get("bar.icon").Width();
}

void XRedeemItem::Draw() {
  ShowProgress(Get<ui::ProgressBar>("bar"), Get<ui::Text>("bar.m_title"));
  // The layout anchors the icon at the middle of its right edge, so a larger one grows away from the bar.
  ui::Widget& icon = Get("bar.icon");
  icon.SetIcon(XRedeemHelper::configAdapter().GetRewardTypeIcon(redeemEntry.outType));
  icon.SetSize(Vec2(IsTask() ? iconWidth * kTaskIconScale : iconWidth));
  if (ui::Widget* reward = Find("addText")) ShowReward(*reward);
}

void XRedeemItemV2::Draw() {
  ShowCoins();
  ShowReward(Get("rewardText"));
  auto& price = Get<ui::Label>("collectTarget");
  ShowCostType(price);
  // For a task the adapter's text stands where the other types show their target.
  price.SetText(IsTask() ? XRedeemHelper::configAdapter().taskProgressStr() : redeemEntry.targetStr);
}

void XRedeemItemV3::Draw() {
  GetController("type").Select(NameOf(redeemEntry.outType));
  ShowCoins();
  ShowReward(Get("rewardText"));
  auto& barNode = Get<ui::Label>("barNode");
  ShowProgress(barNode.Get<ui::ProgressBar>("progressBar"), barNode.Get<ui::Text>("title"));
  ShowCostType(barNode);
  if (IsTask()) barNode.SetText(XRedeemHelper::configAdapter().taskProgressStr());
  UpdateDescText();
}

void XRedeemItemV3::UpdateDescText() {
  // All three texts get the target, whatever the type of the entry, so no case has to be told
  // apart.
  for (const char* text : {"goldText", "diamondText", "taskText"})
    Get<ui::Text>(text).SetVariable("count", redeemEntry.targetStr);
}

}  // namespace plummet
