/*
 * Moves the HUD between its states by showing, hiding and sliding its children. StartUI and EndUI
 * frame the play of a level, while ShowAward, HideView, ShowView and StartView frame an award
 * level. Most changes go through SetVisible, which leaves the children of failed parts alone. Two
 * masks darken the screen: Dim sets one at full strength, and a fade or a plain hide removes it.
 */
#include "framework/app/tweens/tw.h"
#include "framework/app/ui/full_screen.h"
#include "game/game_manager.h"
#include "platform/ui/packages.h"
#include "platform/ui/tweens.h"
#include "redeem/redeem_helper.h"
#include "screens/hud/main_view.h"
#include "screens/kelvo_sdk.h"
#include "screens/wheel/wheel_presenter.h"
#include "services/language/language_manager.h"

namespace plummet {
namespace {

// Also the dimming at which FadeUnderDialogs has its texts fully gone.
constexpr float kMaskAlpha = 0.6f;
constexpr float kBannerSeconds = 1.5f;
constexpr float kMaskFadeSeconds = 0.5f;
constexpr int kPlayTipLevel = 2;
constexpr float kPlayTipSeconds = 10;

void Dim(ui::Widget& mask) {
  // A fade still running would go on lowering the alpha, and its end would hide the mask just
  // shown.
  KillTweens(mask);
  mask.SetAlpha(kMaskAlpha);
  mask.SetVisible(true);
}

// The callback keeps a reference, so the mask must outlive the tween.
Tween FadeAway(ui::Widget& mask, float seconds) {
  return ui::TweenFade(mask, 0, seconds).OnComplete([&mask] { mask.SetVisible(false); });
}

}  // namespace

void MainView::SetVisible(std::initializer_list<const char*> children, bool visible) {
  for (const char* name : children) {
    if (!closedChildren_.contains(name)) Child(name).SetVisible(visible);
  }
}

// Many dialogs have no panel, and these texts would show between theirs.
void MainView::FadeUnderDialogs() {
  // No dimming gives 1, a dimming of 0.3 gives 0.5, and 0.6 or more gives 0. The alpha is separate
  // from visibility, so this does not disturb what SetVisible has chosen.
  const float alpha = std::max(0.0f, 1 - ModalDimming() / kMaskAlpha);
  for (const char* name : {"_goal", "_goalcount", "_start"}) Child(name).SetAlpha(alpha);
}

void MainView::StartUI() {
  if (sideButtons_) sideButtons_->SlideOut();
  Child("_start").SetVisible(false);
}

void MainView::EndUI() {
  if (sideButtons_) sideButtons_->SlideIn();
  Child("_start").SetVisible(true);
}

void MainView::ShowAward() {
  auto& banner = Child<ui::Panel>("_award");
  banner.SetVisible(true);
  banner.GetTransition("come").Play();
  Dim(Child("_boxmask"));
  // The banner's own transition hides it; the box mask goes once the dimming mask has faded.
  ui::TweenFade(Child("_mask"), 0, kMaskFadeSeconds).SetDelay(kBannerSeconds).OnComplete(Bound(this, [this] {
    Child("_boxmask").SetVisible(false);
  }));
}

void MainView::HideView() {
  if (_TopSliderTools) _TopSliderTools->Visible(false);
  SetVisible({"_gold", "_dimond", "_card", "_setbtn", "_shop", "_spin", "_skins", "_rdeem", "_start", "_goal",
              "_goalcount"},
             false);
  FadeAway(Child("_mask"), 0.2f);
}

void MainView::ShowView() {
  if (_TopSliderTools) _TopSliderTools->Visible(true);
  SetVisible({"_gold", "_dimond"}, true);
  SetVisible({"_card", "_setbtn", "_shop", "_spin", "_rdeem", "_start", "_goal", "_goalcount"}, false);
  SetVisible({"_skins"}, XRedeemHelper::isSkinChipOffered());
  // HideView may have left this mask fading, which Dim stops before it darkens the mask again.
  Dim(Child("_mask"));
}

void MainView::StartView() {
  if (_TopSliderTools) _TopSliderTools->Visible(true);
  SetVisible({"_gold", "_dimond", "_card", "_setbtn", "_shop", "_start", "_goal", "_goalcount"}, true);
  // These three depend on offers that can change in the meantime, so they are asked for afresh and
  // not restored from before.
  SetVisible({"_spin"}, SpinActivityPrecenter::Instance().IsOpenSpin());
  SetVisible({"_rdeem"}, XRedeemHelper::isRedeemOffered());
  SetVisible({"_skins"}, XRedeemHelper::isSkinChipOffered());
  Child("_mask").SetVisible(false);
  CheckShowPlayTips();
}

void MainView::CheckShowPlayTips() {
  // The handle keeps a second call from laying another page over the first.
  if (GameMgr::Get().DataMgr.GameData().level != kPlayTipLevel || playTip_) return;
  auto& tip = ui::Packages::Create<ui::Panel>("MainView", "玩法提示2");
  playTip_ = ViewComponent->Add(tip);
  tip.SetSize(ViewComponent->Size());
  // The page keeps covering the view when the view's size changes.
  tip.Pin(ui::Relation::Size);
  LanguageMgr::AddObserver(tip);
  tip.OnClick(tip, [&tip] { tip.Dispose(); });
  // Both tweens wait the same 10 seconds, so the page grows to double size while it fades over 0.2
  // seconds, and is then removed. A click disposes of it sooner.
  tw::RunTween(tip, tw::ScaleTo(0.2f, 2).SetDelay(kPlayTipSeconds));
  tw::RunTween(tip, tw::Sequence(tw::Delay(kPlayTipSeconds), tw::AlphaTo(0.2f, 0), tw::RemoveSelf(0.01f)));
}

}  // namespace plummet
