#pragma once

#include <vector>

#include "platform/core/application.h"
#include "platform/ui/widget.h"

namespace plummet::ui {

// Turns the finger into the events of the widgets that it came down on.
class Touches {
 public:
  static Touches& Get() { return Single<Touches>(); }

  Touches();

  // Whether the 3D scene gets the event too; a touch's beginning decides that for all of it.
  bool Deliver(const PointerEvent& event);

  bool IsDown() const { return down_; }
  // The innermost T under a touch that may still become a click.
  template <class T>
  T* Pressed() const {
    for (const Handle<Widget>& widget : captors_) {
      if (T* found = mayClick_ && widget ? widget->As<T>() : nullptr) return found;
    }
    return nullptr;
  }

  void CancelClick() { mayClick_ = false; }
  // Cancels the click. Only the first to ask during a touch gets true.
  bool ClaimDrag();

 private:
  void Begin(Vec2 position);
  void End(Vec2 position);
  void Tell(Event event, Vec2 position);

  // What the touch began on, and then its ancestors.
  std::vector<Handle<Widget>> captors_;
  bool down_ = false;
  bool mayClick_ = false;
  bool dragged_ = false;
  bool reachesScene_ = true;
};

}  // namespace plummet::ui
