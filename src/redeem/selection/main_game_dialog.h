#pragma once

#include <map>

#include "framework/app/dialogs/dialog_manager.h"
#include "redeem/presenter/show_entries.h"

namespace plummet {

// The choice of the main game on page version 3. Opened with a game, it is a second thought that may be
// cancelled; the first choice leads on to the account input.
class SelectGameDialogV3 : public SDialogX<SelectGameDialogV3> {
 public:
  static constexpr std::string_view kName = "SelectGameDialogV3";
  void InitData(RedeemGameType mainGame);

 private:
  void OnInit() override;
  void OnEnter() override;
  void InitTouchListener() override;
  void OnClose() override;
  float modalLayerAlpha() const override { return 0.9f; }

  void AddGame(const GameShowEntry& entry);
  void Choose(RedeemGameType game);
  void Confirm();
  void Cancel();

  bool isReselect = false;
  RedeemGameType curSelectGame = RedeemGameType::Error;
  std::map<RedeemGameType, Handle<ui::Panel>> gameBtns;
};

}  // namespace plummet
