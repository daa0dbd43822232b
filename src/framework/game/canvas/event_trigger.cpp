/*
 * Turns the canvas's one event callback into a separate signal for each kind of event, on a
 * listener that Get finds or adds.
 */
#include "framework/game/canvas/event_trigger.h"

namespace plummet {

EventTriggerListener& EventTriggerListener::Get(SceneObject& object) {
  auto* listener = object.Find<EventTriggerListener>();
  // Looking before adding lets separate callers for one object connect to the same signals.
  return listener ? *listener : object.Add<EventTriggerListener>();
}

void EventTriggerListener::OnCanvasEvent(const CanvasEvent& event) {
  using enum CanvasEvent::Kind;
  // clang-format off
  switch (event.kind) {
    // Handlers get the address of the canvas's own event, so they should copy what they need after
    // the call.
    case Down:           return onDown.Emit(Object(), &event);
    case Up:             return onUp.Emit(Object(), &event);
    case BeginDrag:      return onBeginDrag.Emit(Object(), &event);
    case Drag:           return onDrag.Emit(Object(), &event);
    case EndDrag:        return onDragEnd.Emit(Object(), &event);
    case Click:          return onClick.Emit(Object(), nullptr);
    case Enter:          return onEnter.Emit(Object(), nullptr);
    case Exit:           return onExit.Emit(Object(), nullptr);
    case Move:           return onMove.Emit(Object(), nullptr);
    case Select:         return onSelect.Emit(Object(), nullptr);
    case UpdateSelected: return onUpdateSelect.Emit(Object(), nullptr);
  }
  // clang-format on
}

}  // namespace plummet
