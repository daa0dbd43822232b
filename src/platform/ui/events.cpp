/*
 * Stores a widget's listeners by event and calls them. Those added with OnFirst run before those
 * added with On. Emit reaches this widget alone, while Bubble carries the same info up through the
 * parents until a listener stops it.
 */
#include "platform/ui/panel.h"

namespace plummet::ui {

void Widget::On(Event event, Owner owner, Listener listener) {
  listeners_[event].rest.Connect(owner, std::move(listener.call));
}

void Widget::OnFirst(Event event, Owner owner, Listener listener) {
  listeners_[event].first.Connect(owner, std::move(listener.call));
}

void Widget::Off(Event event, Owner owner) {
  const auto found = listeners_.find(event);
  if (found == listeners_.end()) return;
  found->second.first.Disconnect(owner);
  found->second.rest.Disconnect(owner);
}

bool Widget::IsListenedTo(Event event) const {
  const auto found = listeners_.find(event);
  // Listeners added with OnFirst do not count here.
  return found != listeners_.end() && !found->second.rest.IsEmpty();
}

void Widget::Emit(Event event, EventInfo info) {
  info.origin = this;
  Deliver(event, info);
}

// The way up is fixed beforehand, because a listener may well take its widget out of the tree.
void Widget::Bubble(Event event, EventInfo info) {
  info.origin = this;
  std::vector<Widget*> way;
  for (Widget* widget = this; widget; widget = widget->parent_) way.push_back(widget);
  for (Widget* widget : way) {
    // Tested between widgets, so the one where bubbling is stopped still calls the rest of its
    // listeners.
    if (info.bubbles) widget->Deliver(event, info);
  }
}

void Widget::Deliver(Event event, EventInfo& info) {
  const auto found = listeners_.find(event);
  if (found == listeners_.end()) return;
  info.sender = this;
  for (const auto* listeners : {&found->second.first, &found->second.rest}) {
    // Tested before each group, since a listener in the first may dispose of the widget.
    if (!IsGone()) listeners->Emit(info);
  }
}

}  // namespace plummet::ui
