#pragma once

#include <optional>

#include "framework/app/dialogs/dialog_manager.h"
#include "redeem/types.h"

namespace plummet {

// What all redeem and skin pages share: the way back, the rules, the testers' button, and in version 1 a row
// of games as tabs.
class AreaPage : public SDialog {
 public:
  // The game whose list a page shows first, for warming; none when there is nothing to show.
  using FirstGame = std::optional<RedeemGameType> (*)();
  // Version 3's: the main game.
  static std::optional<RedeemGameType> MainGame();

 protected:
  void InitTouchListener() override;
  virtual const char* backButton() const { return "btnBack"; }
  virtual const char* ruleButton() const { return "btnRule"; }

  static ui::Panel& AddGameTab(ui::Panel& row, std::string_view url, RedeemGameType game);
  // The one tab lights up and swells, and the others settle.
  static void LightGameTab(ui::Panel& row, int index);
};

}  // namespace plummet
