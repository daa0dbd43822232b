/*
 * Carries a widget with the finger, snaps it to a side and keeps its place in preferences. Drag
 * hooks up the touch events and, once the widget has a parent, UpdateParent moves it to the root
 * and restores its place. Positions are stored in window pixels and converted through the current
 * parent, so the conversions need a parent.
 */
#include "framework/game/input/screen_drag.h"

#include <glm/common.hpp>

#include "framework/app/dialogs/needs.h"
#include "framework/app/tweens/tw.h"
#include "platform/core/port.h"
#include "platform/storage/preferences.h"
#include "platform/ui/stage.h"

namespace plummet {
namespace {

constexpr float kSnapSeconds = 0.5f;

Vec2 ReadPoint(const std::string& x, const std::string& y) {
  return {Preferences::GetFloat(x), Preferences::GetFloat(y)};
}

void SavePoint(const std::string& x, const std::string& y, Vec2 point) {
  Preferences::Set(x, point.x);
  Preferences::Set(y, point.y);
  Preferences::Save();
}

}  // namespace

ScreenDragTools& ScreenDragTools::Drag(ui::Panel& obj, ui::Panel* root, std::string savePositionKey,
                                       std::function<void()> onUpdateParent) {
  using ui::Event;
  const auto tool = std::make_shared<ScreenDragTools>();
  tool->_dragObj = obj;
  tool->positionKey = std::move(savePositionKey);
  obj.touchable = true;
  // The handlers share the tool's pointer, which keeps it alive as long as the widget holds them.
  obj.On(Event::TouchBegin, obj, [tool](ui::EventInfo& touch) { tool->OnDragBegin(touch); });
  obj.On(Event::TouchMove, obj, [tool](ui::EventInfo& touch) { tool->OnDragMove(touch); });
  obj.On(Event::TouchEnd, obj, [tool](ui::EventInfo& touch) { tool->OnDragEnd(touch); });

  const auto settle = [tool, home = Handle(root ? root : &ui::Stage::Root()),
                       onUpdateParent = std::move(onUpdateParent)] {
    // Unhooked before the move, so that adding the widget to the root can't run this again.
    tool->_dragObj->Off(Event::AddedToStage, *tool);
    tool->UpdateParent(*home, onUpdateParent);
  };
  obj.Parent() ? settle() : obj.On(Event::AddedToStage, *tool, settle);
  return *tool;
}

void ScreenDragTools::UpdateParent(ui::Panel& root, const std::function<void()>& onUpdateParent) {
  if (_dragObj->Parent() != &root) {
    // Read before the move, because the conversion goes through the old parent; InParent below
    // uses the new one.
    const Vec2 pixels = ScreenPosition();
    root.Add(*_dragObj);
    if (auto* translation = Port<DialogTranslation>::Find()) translation->AddObserver(*_dragObj);
    if (pixels != Vec2(0)) _dragObj->SetPosition(InParent(pixels));
    if (onUpdateParent) onUpdateParent();
  }
  _dragObj->SetPivot(Vec2(0), true);
  if (!Remembers()) return;
  // Must come before the saved place is restored, or ResetPosition would lead back to that place
  // instead of the first one.
  SavePoint(INI_X(), INI_Y(), ScreenPosition());
  // A point of (0, 0) counts as nothing saved.
  if (const Vec2 saved = ReadPoint(X(), Y()); saved != Vec2(0))
    _dragObj->SetPosition(Clamped(InParent(saved)));
}

void ScreenDragTools::ResetPosition() {
  if (_dragObj->Parent() && Remembers())
    _dragObj->SetPosition(Clamped(InParent(ReadPoint(INI_X(), INI_Y()))));
}

void ScreenDragTools::OnDragBegin(const ui::EventInfo& touch) {
  _sideTween.Kill();
  _touchDownOffset = InParent(touch.position);
  _isDragging = true;
}

void ScreenDragTools::OnDragMove(const ui::EventInfo& touch) {
  if (!_isDragging || !_dragObj->Parent()) return;
  const Vec2 point = InParent(touch.position);
  // A NaN would be added to the widget's position and stay in every later sum.
  if (std::isnan(point.x)) return;
  // Moves by the step since the last touch, and the exchange stores the new point for the next
  // one. From (100, 200) to (110, 195) the widget moves by (10, -5).
  _dragObj->SetPosition(_dragObj->Position() + point - std::exchange(_touchDownOffset, point));
}

void ScreenDragTools::OnDragEnd(ui::EventInfo& touch) {
  // The flag is cleared even when the widget has lost its parent, so no drag stays open.
  if (!std::exchange(_isDragging, false) || !_dragObj->Parent()) return;
  _dragObj->Parent()->Add(*_dragObj);
  touch.StopBubbling();
  SnapToSide();
}

void ScreenDragTools::SnapToSide() {
  const float room = _dragObj->Parent()->Width();
  const float width = _dragObj->Width() * _dragObj->Scale().x;
  // The widget's centre decides. In a room of 750, a widget 100 wide at x = 400 has its centre at
  // 450, beyond 375, and goes to 750 - 100 - 10 = 640.
  const bool toRight = _dragObj->X() + width / 2 > room / 2;
  const Vec2 target = Clamped({toRight ? room - width - SIDE_OFF_SET : SIDE_OFF_SET, _dragObj->Y()});

  _sideTween = tw::RunTween(*_dragObj, tw::MoveTo(kSnapSeconds, target, Ease::OutQuart));
  // Saved on completion, since the widget is still on its way before that.
  if (Remembers()) _sideTween.OnComplete(Bound(this, [this] { SavePoint(X(), Y(), ScreenPosition()); }));
}

bool ScreenDragTools::Remembers() const {
  return positionKey.find_first_not_of(" \t\r\n") != std::string::npos;
}

Vec2 ScreenDragTools::ScreenPosition() const {
  return _dragObj->Parent()->LocalToScreen(_dragObj->Position());
}

Vec2 ScreenDragTools::InParent(Vec2 pixels) const { return _dragObj->Parent()->ScreenToLocal(pixels); }

Vec2 ScreenDragTools::Clamped(Vec2 position) const {
  const Vec2 beyondAnchor = _dragObj->IsPivotAnchor() ? glm::abs(1.0f - _dragObj->Pivot()) : Vec2(0);
  const Vec2 limit = _dragObj->Parent()->Size() - beyondAnchor * _dragObj->Size() * _dragObj->Scale();
  // The upper limit is applied last and wins when the widget is larger than its parent: 400 in 300
  // gives a limit of -100, and so a position of -100.
  return glm::min(limit, glm::max(Vec2(0), position));
}

}  // namespace plummet
