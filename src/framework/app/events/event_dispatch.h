#pragma once

#include "framework/app/events/lock_list.h"
#include "platform/core/log.h"

namespace plummet {

// A publisher's events. Its `Listener` class derives from this and adds one registration method for each.
// A callback that fails is logged and dropped, since it would fail at every delivery; the others go on.
template <class Event, class... Args>
class SEventDispatch : public ISRemoveAbleContainer {
 public:
  using Callback = std::function<void(Args...)>;

  void Add(Owner owner, Event event, Callback callback) { items_.Add(owner, event, std::move(callback)); }
  void Remove(Owner owner) override { items_.Remove(owner); }

  void EmitEvent(Event event, Args... args) {
    for (const Callback& callback : items_[event]) {
      try {
        callback(args...);
      } catch (const std::exception& failure) {
        items_.DropCallback(callback);
        LogFailure(failure);
      }
    }
  }

 private:
  SLockList<Event, Callback> items_;
};

}  // namespace plummet
