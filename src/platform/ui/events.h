#pragma once

#include <concepts>
#include <functional>
#include <string>

#include "platform/core/numbers/math.h"

namespace plummet::ui {

class Widget;

enum class Event {
  // A touch is captured by the widget that it begins on: its moves and its end go there wherever the finger
  // is by then. These three and Click bubble up through the ancestors.
  TouchBegin,
  TouchMove,
  TouchEnd,
  // The touch ended on the widget that it began on, and no list took it for a drag.
  Click,
  // A link of a rich text was clicked. It bubbles too.
  Link,
  // The player edited an input or made a choice in a combo box.
  Changed,
  Submit,
  FocusIn,
  FocusOut,
  Scroll,
  Resized,
  AddedToStage,
  RemovedFromStage,
  // The last thing a widget says; handles to it still work.
  Disposed,
};

struct EventInfo {
  // The widget whose listener is being called, and the one that the event began at.
  Widget* sender = nullptr;
  Widget* origin = nullptr;
  // The finger, in window pixels.
  Vec2 position{0};
  // The tag of the link that was clicked.
  std::string link;
  bool bubbles = true;

  void StopBubbling() { bubbles = false; }
};

// A callback that takes an EventInfo& or nothing.
struct Listener {
  template <std::invocable<EventInfo&> Callback>
  Listener(Callback callback) : call(std::move(callback)) {}
  template <std::invocable<> Callback>
  Listener(Callback callback) : call([callback = std::move(callback)](EventInfo&) mutable { callback(); }) {}

  std::function<void(EventInfo&)> call;
};

}  // namespace plummet::ui
