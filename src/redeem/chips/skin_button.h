#pragma once

#include "framework/app/root/player.h"
#include "platform/core/scope.h"
#include "platform/ui/widget.h"

namespace plummet {

// The HUD's skin button: it shows a role of each of the player's games and opens the skin page.
class SkinChipInitMgr : public Tracked {
 public:
  static void InitSkinChip(ui::Widget& btn, ui::Widget& endNode);
  // Every listener of the button stops, and the button goes.
  static void Shut();
  static Handle<ui::Widget> BtnSkinChip() { return Single<SkinChipInitMgr>().button_; }
  // Where the reward dialog's cards fly, unless it is told otherwise.
  static Handle<ui::Widget> EndNode() { return Single<SkinChipInitMgr>().endNode_; }

  // Opens the skin guide, if it is still to be shown and nothing else is open.
  static void CheckSkinChipGuide();

 private:
  static void OnClick();
  void Redraw() const;

  Handle<ui::Widget> button_;
  Handle<ui::Widget> endNode_;
};

}  // namespace plummet
