#pragma once

#include "framework/app/dialogs/dialog_manager.h"
#include "framework/app/time/timer.h"
#include "redeem/guide/guide_ids.h"
#include "redeem/guide/guide_overlay.h"

// One run of the guide, file by file. RedeemInitMgr (entry_button.h) checks every half second: it opens the
// choice of games (selection/), then on page versions 1 and 2 the welcome gift (welcome_gift_dialog.h), and
// then this dialog at step 1001 on the HUD's redeem button. That tap opens the redeem page, which opens the
// guide again at the step that was reached (pages/redeem_page.cpp; version 3 chooses its step in
// pages/page_v3.cpp). On version 3 the page's daily box leads to the daily gift
// (daily/daily_gift_dialog.cpp), whose claim button is the next step; with the wheel open, the page hides the
// daily box and the guide starts at 3004, its first item. The page's way back leads to the HUD's wheel
// button, if the wheel is offered, and the wheel's dialog opens the guide at its own back button
// (screens/wheel/); a tap anywhere ends it. guide_ids.h says which step follows which, guide_target.h what
// each one lights and waits for, and guide_overlay.h draws it. Without the configuration's games the area is
// closed, and no step opens.

namespace plummet {

// Leads a newcomer from one button to the next, and lets no other touch through. An opening shows one step or
// several; where a tap opens another screen, that screen opens the guide again. A step whose button cannot be
// tapped ends it, so that it never locks the game.
class RedeemGuideDialog : public SDialogX<RedeemGuideDialog> {
 public:
  static constexpr std::string_view kName = "RedeemGuideDialog";
  // How long a screen that is just opening takes to stand still.
  static constexpr float kSettleSeconds = 0.75f;

  void InitData(int step) { initGuideId = step; }
  // Null when no redeem page is open.
  static SDialog* GetCurRedeemDialog();

  // 0 between steps.
  int guideId() const { return step_; }
  // Step 0 closes.
  void ShowGuide(int step);
  void GotoNextGuide() { ShowGuide(XRedeemGuideId::GetNextGuideId(step_)); }

 private:
  void OnInit() override;
  void OnEnter() override;
  void OnUpdate() override;
  void OnClose() override { EndStep(); }
  float modalLayerAlpha() const override { return 0; }
  void DoShowAnimation() override;
  void DoHideAnimation() override;

  GuideOverlay& overlay() const { return static_cast<GuideOverlay&>(contentPane()); }
  void EndStep();
  void ClickToNextGuide(const ui::Widget& clicked);

  int initGuideId = XRedeemGuideId::gid1001;
  int step_ = 0;
  GuideTarget target_;
  float secondsOutOfReach_ = 0;
  // Holds back a second click on the same button for a moment.
  STimer clickGuards_;
};

}  // namespace plummet
