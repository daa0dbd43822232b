#pragma once

#include "platform/ui/panel.h"
#include "redeem/account/account_name.h"
#include "redeem/types.h"

namespace plummet {

// The player's card on the pages of version 3: the main game, the account in it, and the avatar for races.
// Each can be changed from here.
class UserInfoEditBox : public ui::Panel {
 public:
  static constexpr const char* kUrl = "ui://XRedeemV3/用户信息";

  static bool IsMatch(const std::string& text) { return AccountNameFrom(text).has_value(); }
  static std::string GetShowName(const std::string& userName) { return ShortAccountName(userName); }

  // Has the avatar that the pages show made ahead. The rest of the box is made ahead with its package.
  static void Warm();

  void Init();
  void UpdateUi();
  void RefreshHead();

 private:
  ui::Widget& inputText() const { return Get("inputBox.inputText"); }
  static void HeadHundler();
  void UpdateSubmitBtn();
  void CheckUpdateUserName();
  void OnInputFocusOut();
  void OnClickReselectGame();

  RedeemGameType mainGame{};
};

}  // namespace plummet
