/*
 * Turns a step number of the guide into the widgets to light and to tap, and tests whether a
 * widget can be seen and tapped. OfStep looks the widgets up on the page, dialog or wheel that is
 * there at the moment. LitBox and Spot work out positions from those handles on each call, so a
 * target that moves is followed. Both tap tests ask the stage which widget lies at a pixel.
 */
#include "redeem/guide/guide_target.h"

#include "platform/ui/stage.h"
#include "redeem/daily/daily_gift_dialog.h"
#include "redeem/guide/entry_button.h"
#include "redeem/guide/guide_dialog.h"
#include "redeem/needs.h"
#include "redeem/pages/page_v2.h"

namespace plummet {
namespace {

Handle<ui::Widget> ChildOf(const SDialog* dialog, std::string_view path) {
  return dialog ? dialog->contentPane().Find(path) : nullptr;
}

Handle<ui::Widget> OnPage(std::string_view path) {
  return ChildOf(RedeemGuideDialog::GetCurRedeemDialog(), path);
}

Handle<ui::Widget> OfWheel(Handle<ui::Widget> (GuidedWheel::*button)()) {
  GuidedWheel* wheel = Port<GuidedWheel>::Find();
  return wheel ? (wheel->*button)() : nullptr;
}

Handle<ui::Widget> FirstTabOfVersion2() {
  const auto* page = SDialogManager::GetDialog<XRedeemDialogV2>();
  return page ? &page->firstGameBtn() : nullptr;
}

// A touch that lands on a part within the widget counts too, while something that covers the
// widget at that pixel makes this false.
bool TapReaches(Vec2 pixels, const ui::Widget& widget) {
  const ui::Widget* touched = ui::Stage::WidgetAt(pixels);
  return touched && touched->IsInside(widget);
}

}  // namespace

GuideTarget GuideTarget::OfStep(int step, ui::Widget& wholeScreen) {
  using Step = XRedeemGuideId;
  switch (step) {
    case Step::gid1001:
      return {.button = RedeemInitMgr::BtnRedeem(), .margin = 30, .corner = RedeemInitMgr::EndNode()};
    case Step::gid2001:
      return {.button = OnPage("gameList"), .pointedAt = FirstTabOfVersion2()};
    case Step::gid2002:
      return {OnPage("guide2")};
    case Step::gid2003:
      return {OnPage("guide3")};
    case Step::gid2004:
      return {OnPage("btnBack"), 20};
    case Step::gidV3_3002: {
      // The whole box is lit, but the finger and the tap test go to the button; without pointedAt
      // they would take the middle of the box.
      const auto open = OnPage("dailyBox.btnOpen");
      return {.button = open, .margin = 20, .lit = OnPage("dailyBox"), .pointedAt = open};
    }
    case Step::gidV3_3003:
      return {ChildOf(SDialogManager::GetDialog<DailyRewardDialogV3>(), "btnClaim"), 10};
    case Step::gidV3_3004:
      return {OnPage("guide")};
    case Step::gidV3_3005:
      return {OnPage("btnBack")};
    case Step::gid2005:
    case Step::gidV3_3006:
      return {OfWheel(&GuidedWheel::SpinBtn), 30};
    case Step::gid2006:
    case Step::gidV3_3007:
      return {OfWheel(&GuidedWheel::RebackBtn), 20};
    case Step::gid2007:
    case Step::gidV3_3008:
      return {.button = wholeScreen, .isAnywhere = true};
    default:
      return {};
  }
}

Rect GuideTarget::LitBox(const ui::Widget& space) const {
  const Vec2 size = isAnywhere ? Vec2(1) : lit->Size();
  if (corner) return {SUIExtend::ConvertToTargetXY(*corner, space, 0, 0), size};
  // The conversion gives the middle of lit, so half the size is taken off: a middle of (500, 300)
  // and a size of 200 by 100 put the top left at (400, 250).
  return {SUIExtend::ConvertToTargetXY(*lit, space) - size / 2.0f, size};
}

Vec2 GuideTarget::Spot(const ui::Widget& space) const {
  return pointedAt ? SUIExtend::ConvertToTargetXY(*pointedAt, space) : LitBox(space).Center();
}

// Needs a button, and either pointedAt or lit, as the handles are not checked here; an empty
// target has to be sorted out first.
bool GuideTarget::CanBeTapped() const {
  const ui::Panel& screen = ui::Stage::Root();
  return TapReaches(screen.LocalToScreen(Spot(screen)), *button);
}

bool IsInSight(Handle<ui::Widget> widget) {
  if (!widget || !widget->IsOnStage()) return false;
  for (const ui::Widget* level = widget.Get(); level; level = level->Parent()) {
    if (!level->IsShown()) return false;
  }
  // During a level the HUD's side buttons wait beyond the edges.
  return ui::Stage::Root().ScreenBox().Contains(widget->ScreenBox().Center());
}

bool IsWithinReach(Handle<ui::Widget> widget) {
  return IsInSight(widget) && TapReaches(widget->ScreenBox().Center(), *widget);
}

}  // namespace plummet
