/*
 * Reports the confirmation to the tracker for its kind of order, then shows the game and connects
 * the close buttons.
 */
#include "redeem/account/success_dialog.h"

#include "redeem/chips/chip_tracking.h"
#include "redeem/tracking.h"

namespace plummet {

void XRedeemSuccessDialog::OnEnter() {
  if (outType == GameOutType::Skin) {
    SkinChipEventTrack::ShowSuccess(gameType);
  } else {
    RedeemEventTrack::ShowRedeemOk(gameType, outType);
  }
  ShowGame();
  CloseOn("btnClose");
  CloseOn("btnOk");
}

}  // namespace plummet
