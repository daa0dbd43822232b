#pragma once

#include "redeem/pages/redeem_page.h"

namespace plummet {

// Version 3 of the redeem page: the main game alone, with the player's account in it and the daily gift.
class XRedeemDialogV3 : public SDialogX<XRedeemDialogV3, RedeemPage> {
 public:
  static constexpr std::string_view kName = "XRedeemDialogV3";

  // Holds the balances at the top while a gift flies to them; letting go makes them catch up.
  static bool stopUpdateReward();
  static void stopUpdateReward(bool stop);
  // Has the main game's items warmed as the page fills them, since their pictures and texts are known only
  // then.
  static void Preload();

 private:
  void OnInit() override;
  void OnEnter() override;
  void InitTouchListener() override;
  void UpdateTopRewardUi() override;
  void CheckRedeemGuide() override;

  void RemoveDailyBox();
  void UpdateDailyBox();
  void UpdateRedeemItems();
  void OnSelectGameChanged();
  void ChangeHead();

  RedeemGameType mainGame{};
};

}  // namespace plummet
