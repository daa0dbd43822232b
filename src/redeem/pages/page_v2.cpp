#include "redeem/pages/page_v2.h"

#include "redeem/pages/broadcast_line.h"
#include "redeem/pages/redeem_item.h"
#include "redeem/redeem_helper.h"
#include "redeem/selection/game_tab.h"

namespace plummet {

void XRedeemDialogV2::OnInit() {
  ui::Packages::Register<RunTextComp>(RunTextComp::kUrl);
  SetContentWith(XRedeemHelper::redeemPkgV2, "兑换首页V2", FixMode::Full);
}

void XRedeemDialogV2::OnEnter() {
  Child<RunTextComp>("bottomText").Init(RunTextComp::fromId_Redeem);
  GameSelectItemV2::FillList(Child<ui::List>("gameList"), this,
                             [this](const auto& entry) { OnSwitchGameTab(entry); });
  InitTopRewardUi();
  StartGuide(PendingGuideStep(), "guide2");
}

void XRedeemDialogV2::OnSwitchGameTab(const GameShowEntry& gameEntry) {
  ShowItems<XRedeemItemV2>("itemList", gameEntry.gameType);
}

}  // namespace plummet
