/*
 * Plays a newcomer's part one prompt at a time: AwaitPrompt waits until something asks for a tap,
 * and AnswerPrompt gives the answer that fits it.
 */
#include "play/play.h"
#include "redeem/guide/guide_dialog.h"
#include "redeem/presenter/redeem_presenter.h"

namespace plummet {

int Play::LitStep() {
  const auto* guide = SDialogManager::GetDialog<RedeemGuideDialog>();
  return guide && FindShown("RedeemGuideDialog/maskSprite") ? guide->guideId() : 0;
}

bool Play::AwaitPrompt() {
  const auto isAsked = [] {
    // A guide dialog that is open but not lit asks for nothing, so it does not count as a prompt.
    return LitStep() != 0 || (SDialogManager::hasAnyDialog() && !IsOpen("RedeemGuideDialog"));
  };
  if (!RunUntil(isAsked, 3)) return false;
  Run(2);
  return true;
}

void Play::AnswerPrompt() {
  if (LitStep()) {
    const ui::Widget& finger = Shown("RedeemGuideDialog/finger");
    // Pivot is a share of the size: (0.5, 0.5) of 80 by 60 is the local point (40, 30).
    return TapAt(finger.LocalToScreen(finger.Pivot() * finger.Size()));
  }
  // Needs an open dialog, as AwaitPrompt has found when it returns true; an empty list has no last
  // name.
  const std::string dialog = SDialogManager::OpenNames().back();
  if (dialog == "SelectGameDialogV3") {
    Tap("game_RB");
    Tap("btnConfirm");
  } else if (dialog == "AccountInputDialogV3") {
    Tap("btnSubmitLater");
  } else if (dialog == "RedeemSelectGameDialog") {
    Tap(XRedeemPresenter::Instance().HasSelectGame() ? "game_PM" : "game_RB");
    Tap("btnSubmit");
  } else if (dialog == "RedeemGuideRewardDialogs") {
    Tap("btnClaim");
  } else if (dialog == "SpinActivityView" && FindShown("SpinActivityView/hand")) {
    Tap("SpinActivityView/start");
    AwaitDialog("SpinAwardView");
    AwaitClosed("SpinAwardView");
  } else {
    // A dialog without a branch above ends the script at once, by name.
    throw std::runtime_error("The guide left the player alone in " + dialog);
  }
}

}  // namespace plummet
