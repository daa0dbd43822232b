/*
 * Reads the reward from the config on entering, shows it, and pays that same stored amount on
 * closing.
 */
#include "redeem/guide/welcome_gift_dialog.h"

#include "framework/app/saves/data_manager.h"
#include "redeem/config/amounts.h"
#include "redeem/guide/entry_button.h"
#include "redeem/presenter/redeem_presenter.h"
#include "redeem/redeem_helper.h"
#include "redeem/tracking.h"

namespace plummet {

void RedeemGuideRewardDialogs::OnInit() {
  SetContentWith(XRedeemHelper::commonPkg, "兑换新手奖励页面", FixMode::Center);
}

void RedeemGuideRewardDialogs::OnEnter() {
  rewardDiamond = XRedeemPresenter::Instance().redeemConfig().guideReward;
  Child("m_valText").SetText("+" + XRedeemRewardUtil::ToDiamondString(rewardDiamond));
  RedeemEventTrack::EnterRedeemNewGuide();
}

void RedeemGuideRewardDialogs::OnClose() {
  RedeemEventTrack::GetRedeemNewGuide();
  // The received mark and the diamonds are both set before the save, so one save holds both; the
  // guide is checked last, when the mark already stands.
  XRedeemPresenter::Instance().isReceiveGuideVal(true);
  XRedeemRewardUtil::AddReward(GameOutType::Diamond, rewardDiamond, true);
  SDataManager::SaveAllDataTogether();
  RedeemInitMgr::CheckXRedeemGuide();
}

}  // namespace plummet
