/*
 * Measures points on a widget's scaled box, converts them between widgets, switches controller
 * pages and limits how often a button's clicks get through.
 */
#include "framework/app/ui/ui_extend.h"

#include "framework/app/ui/click_times.h"
#include "platform/core/scope.h"

namespace plummet {

// With width 100, scale 2 and a pivot anchor of 0.5, the right edge lies (1 - 0.5) * 100 * 2 = 100
// from the position; without a pivot anchor it lies 200 away.
Vec2 SUIExtend::Reach(const Widget& node, Vec2 share) {
  const Vec2 anchor = node.IsPivotAnchor() ? node.Pivot() : kTopLeft;
  return (share - anchor) * node.Size() * node.Scale();
}

Vec2 SUIExtend::ConvertToTargetXY(const Widget& node, const Widget& target, float pivotX, float pivotY) {
  // Going through screen coordinates lets the two widgets have different parents.
  return target.ScreenToLocal(node.LocalToScreen(node.Size() * Vec2(pivotX, pivotY)));
}

ui::Panel& SUIExtend::ApplyControllerPage(ui::Panel& component, std::string_view controller,
                                          std::string_view page) {
  if (ui::Controller* found = component.FindController(controller)) found->Select(page);
  return component;
}

bool SUIExtend::IsControllerPage(const ui::Panel& component, std::string_view controller,
                                 std::string_view page) {
  const ui::Controller* found = component.FindController(controller);
  return found && found->Page() == page;
}

ui::Widget* SUIExtend::AddButtonClick(Widget* button, Owner owner, std::function<void()> callback,
                                      float clickInterval) {
  if (!button) {
    LogError("AddButtonClick was given no button");
    return nullptr;
  }
  const Owner key = button;
  // Clicks are timed per button, not per owner. Registering again drops the time kept so far, so
  // the next click is not measured against an older one.
  Single<ClickTimes>().Forget(key);
  button->On(ui::Event::RemovedFromStage, key, [key] { Single<ClickTimes>().Forget(key); });
  button->OnClick(owner, [=] {
    if (Single<ClickTimes>().Accept(key, clickInterval)) callback();
  });
  return button;
}

}  // namespace plummet
