/*
 * Shows the skin guide over the HUD and ends it once the player taps the skin button. OnEnter
 * hides the content and waits, PointAt then fits the mask, finger and tips to the button, and
 * ClickTargetBtn records the guide as done. From that moment OnUpdate closes the dialog whenever
 * the button is out of reach.
 */
#include "redeem/chips/guide_dialog.h"

#include "framework/app/tweens/tw.h"
#include "framework/app/ui/ui_extend.h"
#include "redeem/chips/chip_presenter.h"
#include "redeem/chips/chip_tracking.h"
#include "redeem/chips/skin_button.h"
#include "redeem/guide/guide_target.h"
#include "redeem/redeem_helper.h"

namespace plummet {
namespace {

enum GuideEvent { kShown = 9001, kFollowed = 9002 };

// Long enough for the cards to land on the button.
constexpr float kWaitSeconds = 1.5f;
// Added to the whole size, not to each side: a button of 100 by 80 gets a hole of 100 by 100.
constexpr Vec2 kHoleMargin{0, 20};
constexpr float kTipsBelowButton = 520;

}  // namespace

void SkinChipGuideDialog::OnInit() {
  SetContentWith(XRedeemHelper::skinPkg, "皮肤兑换-指引界面", FixMode::Full);
}

void SkinChipGuideDialog::OnEnter() {
  SkinChipEventTrack::Track512("s_guide", kShown);
  // Meanwhile the clear modal layer swallows the touches.
  contentPane().SetVisible(false);
  tw::RunTween(*this, tw::Callback(kWaitSeconds, [this] {
    if (const Handle button = SkinChipInitMgr::BtnSkinChip()) PointAt(*button);
    // Set even when no button was found, so that OnUpdate starts its check either way.
    isPointing_ = true;
  }));
}

void SkinChipGuideDialog::OnUpdate() {
  // Only that button leads out of the guide.
  if (isPointing_ && !IsWithinReach(SkinChipInitMgr::BtnSkinChip())) Close();
}

void SkinChipGuideDialog::PointAt(ui::Widget& button) {
  contentPane().SetVisible(true);
  if (modalLayer()) modalLayer()->SetVisible(false);

  const Vec2 centre = SUIExtend::ConvertToTargetXY(button, contentPane());
  Child("finger").SetPosition(centre + button.Size() / 2.0f);
  Child("tips").SetY(centre.y + kTipsBelowButton);
  ui::Widget& hole = Child("mask.area");
  hole.SetSize(button.Size() + kHoleMargin);
  hole.SetPosition(centre);
  button.OnClick(this, [this] { ClickTargetBtn(); });
}

void SkinChipGuideDialog::ClickTargetBtn() {
  SkinChipEventTrack::Track512("s_guide", kFollowed);
  SkinChipPresenter::Instance().guideId(1);
  // The button belongs to the HUD and outlives this step, so the dialog's own handler has to come
  // off it.
  SkinChipInitMgr::BtnSkinChip()->Off(ui::Event::Click, this);
  Close();
}

}  // namespace plummet
