/*
 * Keeps track of one finger and tells listeners what it does. Touch stores the position and the
 * step since the last event, settles which listener is hovered, and only then runs the press,
 * slide or release step, which rely on it. Every event leaves through Tell, which passes over
 * listeners that are gone or not running and keeps a failing one from stopping the rest.
 */
#include "platform/canvas/canvas_pointer.h"

#include "platform/canvas/canvas.h"

namespace plummet {
namespace {

using enum CanvasEvent::Kind;

constexpr float kDragThreshold = 10;  // pixels

CanvasListener* ListenerAt(Vec2 pixels) {
  for (SceneObject* object = CanvasObjectAt(pixels); object; object = object->Parent()) {
    if (auto* listener = object->Find<CanvasListener>()) return listener;
  }
  return nullptr;
}

}  // namespace

void CanvasPointer::Touch(const PointerEvent& event) {
  // A touch that began on a widget above the canvases never comes down here.
  if (event.kind != PointerEvent::Kind::Down && !isDown_) return;
  isDown_ = event.kind != PointerEvent::Kind::Up;
  delta_ = event.kind == PointerEvent::Kind::Down ? Vec2(0) : event.position - position_;
  position_ = event.position;
  // Has to come before Press, which takes the hovered listener as the pressed one.
  Hover(ListenerAt(position_));
  if (event.kind == PointerEvent::Kind::Down) Press();
  if (event.kind == PointerEvent::Kind::Move) Slide();
  if (event.kind == PointerEvent::Kind::Up) Release();
}

void CanvasPointer::Update() { Tell(selected_, UpdateSelected); }

void CanvasPointer::Press() {
  pressed_ = hovered_;
  pressedAt_ = position_;
  dragging_ = false;
  Tell(pressed_, Down);
  // Pressing the selected listener again sends no second Select, and pressing where there is no
  // listener clears the selection.
  if (std::exchange(selected_, pressed_) != pressed_) Tell(selected_, Select);
}

void CanvasPointer::Slide() {
  Tell(hovered_, Move);
  // Measured from the press, not from the last event, so small moves add up: three moves of 4
  // pixels in a line give 4, 8 and 12, and the third starts the drag. From then on it is a drag
  // even if the finger returns.
  if (!dragging_ && glm::distance(position_, pressedAt_) >= kDragThreshold) {
    dragging_ = true;
    Tell(pressed_, BeginDrag);
  }
  if (dragging_) Tell(pressed_, Drag);
}

void CanvasPointer::Release() {
  const auto pressed = std::exchange(pressed_, nullptr);
  Tell(pressed, Up);
  // Sent after a drag too, if the finger lifts over the listener it pressed; EndDrag then follows
  // the Click.
  if (pressed == hovered_) Tell(pressed, Click);
  if (dragging_) Tell(pressed, EndDrag);
  Hover(nullptr);
}

void CanvasPointer::Hover(Handle<CanvasListener> listener) {
  if (listener == hovered_) return;
  Tell(std::exchange(hovered_, listener), Exit);
  Tell(listener, Enter);
}

void CanvasPointer::Tell(Handle<CanvasListener> listener, CanvasEvent::Kind kind) const {
  if (listener && listener->IsRunning()) Guarded([&] { listener->OnCanvasEvent({kind, position_, delta_}); });
}

}  // namespace plummet
