/*
 * Shared steps of the redeem dialogs: picking the layout for the current page version, connecting
 * buttons that a layout may lack, and keeping the order that a dialog is about.
 */
#include "redeem/account/order_dialog.h"

#include "redeem/guide/entry_button.h"
#include "redeem/redeem_helper.h"

namespace plummet {

void VersionedDialog::SetVersionedContent(std::string_view stem) {
  SetContentWith(XRedeemHelper::PagePackage(), fmt::format("{}V{}", stem, XRedeemHelper::PageVersion()),
                 FixMode::Center);
}

void VersionedDialog::OnOptionalButton(const std::string& button, const std::function<void()>& callback) {
  // Both places are tried, so "btnOk" also covers "node.btnOk".
  for (const std::string& path : {"node." + button, button}) {
    if (contentPane().Find(path)) AddButtonClick(path, callback);
  }
}

void OrderDialog::InitData(RedeemGameType game, GameOutType type, int id) {
  gameType = game;
  outType = type;
  redeemId = id;
}

void OrderDialog::ShowGame() {
  // Reads gameType, so InitData has to come first.
  RedeemInitMgr::ShowFramedGameIcon(Child<ui::Panel>("gameTypeIcon"), gameType);
}

}  // namespace plummet
