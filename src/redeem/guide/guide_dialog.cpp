#include "redeem/guide/guide_dialog.h"

#include <string>

#include "framework/app/tweens/tw.h"
#include "redeem/needs.h"
#include "redeem/pages/page_v1.h"
#include "redeem/pages/page_v2.h"
#include "redeem/pages/page_v3.h"
#include "redeem/presenter/redeem_presenter.h"
#include "redeem/redeem_helper.h"
#include "redeem/tracking.h"

namespace plummet {
namespace {

using Step = XRedeemGuideId;

constexpr int kSortingOrder = 100;
constexpr float kRevealSeconds = 0.2f;
// Longer than any screen keeps its buttons locked while it opens or closes.
constexpr float kPatienceSeconds = 2;
// A quicker second click on the same button is the same tap, landing twice.
constexpr float kClickGuardSeconds = 0.5f;

std::string ClickGuardKey(const ui::Widget& button) {
  return "CheckClick-" + std::to_string(button.Identity().Number());
}

bool IsOneOf(int step, auto... steps) { return ((step == steps) || ...); }

bool IsVersion3() { return XRedeemHelper::PageVersion() == 3; }

void TellWheel(int step) {
  GuidedWheel* wheel = Port<GuidedWheel>::Find();
  if (!wheel) return;
  if (step == Step::gid1001) wheel->SetIsShowGurid();
  if (IsOneOf(step, Step::gidV3_3004, Step::gid2005, Step::gidV3_3006)) wheel->SetShowSpingruid();
  if (IsOneOf(step, Step::gid2005, Step::gidV3_3006)) wheel->SetIsNovice();
}

}  // namespace

SDialog* RedeemGuideDialog::GetCurRedeemDialog() {
  if (auto* page = SDialogManager::GetDialog<XRedeemDialog>()) return page;
  if (auto* page = SDialogManager::GetDialog<XRedeemDialogV2>()) return page;
  return SDialogManager::GetDialog<XRedeemDialogV3>();
}

void RedeemGuideDialog::OnInit() {
  ui::Packages::Register<GuideOverlay>(ui::Packages::Url(XRedeemHelper::commonPkg, "指引页面"));
  SetContentWith(XRedeemHelper::commonPkg, "指引页面", FixMode::Full);
  modalLayer()->SetSortingOrder(kSortingOrder);
  SetSortingOrder(kSortingOrder);
}

void RedeemGuideDialog::DoShowAnimation() {
  // The mask must stop touches from the first frame on.
  OnShowAnimationFinish();
  SetAlpha(0);
  tw::RunTween(*this, tw::AlphaTo(0.4f, 1));
}

void RedeemGuideDialog::DoHideAnimation() {
  tw::RunTween(*this, tw::AlphaTo(0.2f, 0)).OnComplete([this] { OnCloseAnimationFinish(); });
}

void RedeemGuideDialog::OnEnter() {
  overlay().Hide();
  // The wheel's screens ask for it too, and a closed area has nothing to lead to.
  if (!XRedeemHelper::isRedeemOffered()) return Close();
  const bool isScreenOpening = IsOneOf(initGuideId, Step::gid2001, Step::gid2002, Step::gidV3_3002,
                                       Step::gidV3_3003, Step::gidV3_3004);
  if (!isScreenOpening) return ShowGuide(initGuideId);
  tw::RunTween(*this, tw::Callback(kSettleSeconds, [this] { ShowGuide(initGuideId); }));
}

void RedeemGuideDialog::ShowGuide(int step) {
  if (!isOpen() || (step != 0 && step == step_)) return;
  const Handle<ui::Widget> hooked = step_ != 0 ? target_.button : nullptr;
  EndStep();
  target_ = GuideTarget::OfStep(step, contentPane());
  // A step that takes the hook over from the one shown waits for a click of its own. After a click the hook
  // is gone, so the click's guard stays.
  if (hooked && hooked == target_.button) clickGuards_.RemoveTimer(ClickGuardKey(*hooked));
  if (!IsInSight(target_.button)) return Close();

  step_ = step;
  secondsOutOfReach_ = 0;
  modalLayer()->touchable = false;
  contentPane().opaque = target_.isAnywhere;
  // Ahead of the button's own listeners: the screen that they open must find this guide closed.
  target_.button->OnFirst(ui::Event::Click, this,
                          [this, button = target_.button] { ClickToNextGuide(*button); });
  TellWheel(step);
  RedeemEventTrack::ShowGuide(step);

  overlay().Dim();
  overlay().PointAt(step, target_);
  tw::RunTween(*this, tw::Callback(kRevealSeconds, [this, step] {
    if (step == step_) overlay().Reveal(step);
  }));
}

void RedeemGuideDialog::OnUpdate() {
  clickGuards_.Update(Time::Delta());
  if (step_ == 0) return;
  if (!IsInSight(target_.button)) return Close();
  overlay().PointAt(step_, target_);
  secondsOutOfReach_ = target_.CanBeTapped() ? 0 : secondsOutOfReach_ + Time::Delta();
  if (secondsOutOfReach_ > kPatienceSeconds) Close();
}

void RedeemGuideDialog::EndStep() {
  if (target_.button) target_.button->Off(ui::Event::Click, this);
  step_ = 0;
  modalLayer()->touchable = true;
  overlay().Hide();
}

void RedeemGuideDialog::ClickToNextGuide(const ui::Widget& clicked) {
  const std::string guard = ClickGuardKey(clicked);
  if (clickGuards_.HasTimer(guard)) return;
  clickGuards_.SetTimer(
      kClickGuardSeconds, [] {}, guard, 1);

  const int step = step_;
  EndStep();
  RedeemEventTrack::ClickGuide(step);
  // Version 3 counts these two steps only when its first gift has been taken.
  if (!IsVersion3() || !IsOneOf(step, Step::gid1001, Step::gidV3_3003))
    XRedeemPresenter::Instance().guideId(Step::GetNextGuideId(step));

  const bool opensAScreen = IsOneOf(step, Step::gid1001, Step::gidV3_3002, Step::gid2005, Step::gidV3_3006);
  const bool isLast = IsOneOf(step, Step::gid2007, Step::gidV3_3008);
  if (!opensAScreen && !isLast) return ShowGuide(Step::GetNextGuideId(step));
  Close();
  if (isLast) XRedeemHelper::configAdapter().CheckGameGuide();
}

}  // namespace plummet
