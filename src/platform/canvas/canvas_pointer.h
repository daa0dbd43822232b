#pragma once

#include "platform/core/application.h"
#include "platform/scene/scene_object.h"

namespace plummet {

struct CanvasEvent {
  // A press selects its object, which then hears UpdateSelected in every frame until the next press.
  enum class Kind { Enter, Down, Select, UpdateSelected, Move, BeginDrag, Drag, EndDrag, Up, Click, Exit };

  Kind kind;
  Vec2 position;  // window pixels
  Vec2 delta;     // since the last event of the finger
};

// Hears the finger on its own object, and on the targets below it that have no listener nearer to them.
class CanvasListener : public Component {
 public:
  virtual void OnCanvasEvent(const CanvasEvent& event) = 0;
};

// Turns the finger's events into those of the canvases.
class CanvasPointer {
 public:
  static CanvasPointer& Get() { return Single<CanvasPointer>(); }

  void Touch(const PointerEvent& event);
  void Update();

 private:
  void Press();
  void Slide();
  void Release();
  void Hover(Handle<CanvasListener> listener);
  void Tell(Handle<CanvasListener> listener, CanvasEvent::Kind kind) const;

  Handle<CanvasListener> hovered_, pressed_, selected_;
  Vec2 position_{0}, delta_{0}, pressedAt_{0};
  bool isDown_ = false;
  bool dragging_ = false;
};

}  // namespace plummet
