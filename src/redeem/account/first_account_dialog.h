#pragma once

#include "framework/app/dialogs/dialog_manager.h"
#include "redeem/types.h"

namespace plummet {

// Page version 3 asks for the account as soon as the main game has been chosen for the first time. Every way
// out but back ends the choice of the game too.
class AccountInputDialogV3 : public SDialogX<AccountInputDialogV3> {
 public:
  static constexpr std::string_view kName = "AccountInputDialogV3";
  void InitData(RedeemGameType game) { curSelectGame = game; }

 private:
  void OnInit() override;
  void OnEnter() override;
  void InitTouchListener() override;
  void OnClose() override;
  float modalLayerAlpha() const override { return 0.9f; }

  ui::Widget& inputText() const { return Child("inputBox.inputText"); }
  void UpdateSubmitBtn();
  void Submit();

  RedeemGameType curSelectGame = RedeemGameType::Error;
  bool isClickBack = false;
};

}  // namespace plummet
