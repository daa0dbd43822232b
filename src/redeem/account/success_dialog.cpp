#include "redeem/account/success_dialog.h"

#include "redeem/tracking.h"

namespace plummet {

void XRedeemSuccessDialog::OnEnter() {
  RedeemEventTrack::ShowRedeemOk(gameType, outType);
  ShowGame();
  CloseOn("btnClose");
  CloseOn("btnOk");
}

}  // namespace plummet
