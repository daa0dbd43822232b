#pragma once

#include "framework/app/dialogs/dialog_manager.h"
#include "framework/app/time/timer.h"
#include "redeem/guide/guide_ids.h"
#include "redeem/guide/guide_overlay.h"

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
