/*
 * A touch belongs to the widgets it came down on, wherever the finger goes next. Begin records the
 * hit widget with its ancestors and settles whether the scene shares the touch, Tell sends events
 * along that record, and End empties it and decides on a click.
 */
#include "platform/ui/stage/touches.h"

#include <utility>

#include "platform/ui/stage.h"
#include "platform/ui/widgets/input.h"

namespace plummet::ui {

// A finger that is down when the app leaves is lifted for it, and that is no click.
Touches::Touches() {
  Application::Get().suspending.Connect(Owner::App(), [this] { CancelClick(); });
}

bool Touches::Deliver(const PointerEvent& event) {
  switch (event.kind) {
    case PointerEvent::Kind::Down:
      CancelClick();
      // A Down with no Up before it ends the earlier touch first, clickless since the line above.
      End(event.position);
      Begin(event.position);
      break;
    case PointerEvent::Kind::Move:
      Tell(Event::TouchMove, event.position);
      break;
    case PointerEvent::Kind::Up:
      End(event.position);
      break;
  }
  return reachesScene_;
}

bool Touches::ClaimDrag() {
  CancelClick();
  return !std::exchange(dragged_, true);
}

void Touches::Begin(Vec2 position) {
  Widget* hit = Stage::WidgetAt(position);
  down_ = mayClick_ = true;
  dragged_ = false;
  reachesScene_ = hit == nullptr;
  for (Widget* widget = hit; widget; widget = widget->Parent()) {
    captors_.emplace_back(widget);
    reachesScene_ |= !widget->blocksScene;
  }
  Stage::Focus(hit ? hit->As<Input>() : nullptr);
  Tell(Event::TouchBegin, position);
}

void Touches::End(Vec2 position) {
  Tell(Event::TouchEnd, position);
  down_ = false;
  // State is cleared before Bubble, so a click listener finds the touch over.
  const auto captors = std::exchange(captors_, {});
  const Widget* hit = std::exchange(mayClick_, false) ? Stage::WidgetAt(position) : nullptr;
  if (!hit) return;
  // The innermost captor that also holds the lift point gets the click: down on a button's icon
  // and up on its title clicks the button.
  for (const Handle<Widget>& captor : captors) {
    if (captor && hit->IsInside(*captor)) return captor->Bubble(Event::Click, {.position = position});
  }
}

void Touches::Tell(Event event, Vec2 position) {
  EventInfo info{.position = position};
  // A copy, because listeners may start or end a touch.
  for (const Handle<Widget>& captor : std::vector(captors_)) {
    if (!captor || !info.bubbles) continue;
    if (!info.origin) info.origin = captor.Get();
    captor->Deliver(event, info);
  }
}

}  // namespace plummet::ui
