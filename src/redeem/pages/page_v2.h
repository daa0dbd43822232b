#pragma once

#include "redeem/pages/redeem_page.h"

namespace plummet {

// Version 2 of the redeem page: every game on offer in a column, the items of one, and the broadcast line.
class XRedeemDialogV2 : public SDialogX<XRedeemDialogV2, RedeemPage> {
 public:
  static constexpr std::string_view kName = "XRedeemDialogV2";

  // Has the first game's items warmed as the page fills them.
  static void Preload();

  ui::Widget& firstGameBtn() const { return Child<ui::Panel>("gameList").ChildAt(0); }

 private:
  void OnInit() override;
  void OnEnter() override;
  void InitGameEntries();
  void OnSwitchGameTab(const GameShowEntry& gameEntry);
};

}  // namespace plummet
