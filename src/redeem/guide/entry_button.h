#pragma once

#include "platform/core/scope.h"
#include "platform/ui/widget.h"
#include "redeem/types.h"

namespace plummet {

// The HUD's redeem button, and the check that keeps leading a newcomer on until the guide is done: to the
// choice of a game, to the welcome gift, and to that button.
class RedeemInitMgr : public Tracked {
 public:
  static constexpr const char* gameIconLabelUrl = "ui://XCommon/gameIcon";

  static void InitRedeem(ui::Widget& btn, ui::Widget& endNode);
  // Stops the guide and every listener of the button.
  static void Shut();
  static Handle<ui::Widget> BtnRedeem() { return Single<RedeemInitMgr>().button_; }
  static Handle<ui::Widget> EndNode() { return Single<RedeemInitMgr>().endNode_; }

  // Does nothing during a level or over a dialog; the timer asks again. Without the configuration's games it
  // stops the timer until an A/B update.
  static void CheckXRedeemGuide();
  static void InitGuideTimer();
  static bool isFinishRedeemGuide();
  static bool isFinishAllGuide();
  static void OpenSelectGameDialog();

  static std::string GetGameIcon(RedeemGameType game);
  static std::string GetGameTopIcon(RedeemGameType game);
  static std::string GetSkinBannerIcon(RedeemGameType game);
  // Has the loader "icon" inside the holder show the game's icon in its frame.
  static void ShowFramedGameIcon(ui::Panel& holder, RedeemGameType game);

 private:
  void PointAtButton();

  Handle<ui::Widget> button_;
  Handle<ui::Widget> endNode_;
  bool hasPointed_ = false;
};

}  // namespace plummet
