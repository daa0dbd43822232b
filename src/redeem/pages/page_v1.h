#pragma once

#include "platform/ui/widgets/list.h"
#include "redeem/pages/redeem_item.h"
#include "redeem/pages/redeem_page.h"

namespace plummet {

// Version 1 of the redeem page: three games as tabs, the main one in the middle, each with a list of its own.
class XRedeemDialog : public SDialogX<XRedeemDialog, RedeemPage> {
 public:
  static constexpr std::string_view kName = "XRedeemDialog";

  // Has the main game's items warmed as the page fills them.
  static void Preload();

 private:
  struct TopItem {
    RedeemGameType game;
    Handle<ui::Panel> obj;
  };

  void OnInit() override;
  void OnEnter() override;
  void OnClose() override;
  void OnExit() override;
  void UpdateTopRewardUi() override;
  const char* ruleButton() const override { return "redeemInfoBtn"; }

  ui::List& topList() const { return Child<ui::List>("gameList"); }
  void InitGameList();
  void InitRedeemList();
  void UpdateAllItem();
  void SetTopItemGameId(RedeemGameType game);
  void UpdateTopListItem();
  void DoSpecialEffect();

  std::vector<TopItem> topItemList;
  std::vector<Handle<XRedeemItem>> itemList;
  RedeemGameType selectedRedeemGameId{};
};

}  // namespace plummet
