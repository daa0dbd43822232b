#pragma once

#include "framework/app/dialogs/dialog_manager.h"
#include "redeem/types.h"

namespace plummet {

// Base of the dialogs that every page version has in its own package: the account input, the confirmation and
// the rules.
class VersionedDialog : public SDialog {
 protected:
  // The component's name without its "V1", "V2" or "V3".
  void SetVersionedContent(std::string_view stem);
  // A layout may have the button at its top, inside "node", in both places or not at all.
  void OnOptionalButton(const std::string& button, const std::function<void()>& callback);
  void CloseOn(const std::string& button) {
    OnOptionalButton(button, [this] { Close(); });
  }
};

// One of those that is about one order.
class OrderDialog : public VersionedDialog {
 public:
  // For a skin, the id is the role's.
  void InitData(RedeemGameType game, GameOutType type, int id);

 protected:
  void ShowGame();

  RedeemGameType gameType{};
  GameOutType outType{};
  int redeemId = 0;
};

}  // namespace plummet
