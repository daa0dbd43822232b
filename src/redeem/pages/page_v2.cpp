/*
 * Shows the broadcast line, a column of games and the items of the game last chosen. The choice
 * comes back from GameSelectItemV2::FillList through OnSwitchGameTab, which fills the item list
 * for that game.
 */
#include "redeem/pages/page_v2.h"

#include "redeem/pages/broadcast_line.h"
#include "redeem/pages/redeem_item.h"
#include "redeem/redeem_helper.h"
#include "redeem/selection/game_tab.h"

namespace plummet {

void XRedeemDialogV2::Preload() {
  WarmItems(
      [](RedeemGameType) -> RedeemItem& {
        return ui::Packages::CreateAs<XRedeemItemV2>(XRedeemItemV2::ITEMURL);
      },
      GameSelectItemV2::FirstChosen);
}

void XRedeemDialogV2::OnInit() {
  // Registered before the content is set, as OnEnter asks for bottomText as a RunTextComp.
  ui::Packages::Register<RunTextComp>(RunTextComp::kUrl);
  SetContentWith(XRedeemHelper::redeemPkgV2, "兑换首页V2", FixMode::Full);
}

void XRedeemDialogV2::OnEnter() {
  Child<RunTextComp>("bottomText").Init(RunTextComp::fromId_Redeem);
  InitGameEntries();
  InitTopRewardUi();
  CheckRedeemGuide();
}

void XRedeemDialogV2::InitGameEntries() {
  GameSelectItemV2::FillList(Child<ui::List>("gameList"), this,
                             [this](const auto& entry) { OnSwitchGameTab(entry); });
}

void XRedeemDialogV2::OnSwitchGameTab(const GameShowEntry& gameEntry) {
  ShowItems<XRedeemItemV2>("itemList", gameEntry.gameType);
}

}  // namespace plummet
