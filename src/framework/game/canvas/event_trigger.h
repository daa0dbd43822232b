#pragma once

#include "platform/canvas/canvas_pointer.h"
#include "platform/core/signal.h"

namespace plummet {

// The canvas's pointer events of one scene object, as signals. Only presses, releases and drags carry the
// event; the others give null.
class EventTriggerListener : public CanvasListener {
 public:
  using Listeners = Signal<SceneObject&, const CanvasEvent*>;
  using VoidDelegate = std::function<void(SceneObject&, const CanvasEvent*)>;

  // The object's listener, added when it has none.
  static EventTriggerListener& Get(SceneObject& object);

  EventTriggerListener() = default;
  // A copy of the object starts without the original's listeners.
  EventTriggerListener(const EventTriggerListener& other) : CanvasListener(other) {}

  Listeners onClick, onDown, onMove, onEnter, onExit, onUp, onSelect, onUpdateSelect;
  Listeners onBeginDrag, onDrag, onDragEnd;

 private:
  void OnCanvasEvent(const CanvasEvent& event) override;
};

class ButtonClickHelper {
 public:
  using Callback = EventTriggerListener::VoidDelegate;

  static void AddClickEvent(SceneObject& object, Owner owner, Callback callback) {
    EventTriggerListener::Get(object).onClick.Connect(owner, std::move(callback));
  }
  static void AddPointEnter(SceneObject& object, Owner owner, Callback callback) {
    EventTriggerListener::Get(object).onEnter.Connect(owner, std::move(callback));
  }
  static void AddPointDown(SceneObject& object, Owner owner, Callback callback) {
    EventTriggerListener::Get(object).onDown.Connect(owner, std::move(callback));
  }
  static void AddPointUp(SceneObject& object, Owner owner, Callback callback) {
    EventTriggerListener::Get(object).onUp.Connect(owner, std::move(callback));
  }
};

}  // namespace plummet
