#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/log.h"

namespace plummet {

// Listeners, each dropped with its owner. A listener may connect, disconnect or fail during a delivery:
// new ones wait for the next, removed ones are skipped, and a failure is logged and disconnects the listener,
// which would otherwise fail at every delivery.
template <class... Args>
class Signal {
 public:
  void Connect(Owner owner, std::function<void(Args...)> callback) {
    std::erase_if(listeners_, [](const auto& listener) { return !listener->owner.IsAlive(); });
    listeners_.push_back(std::make_shared<Listener>(Listener{owner, std::move(callback)}));
  }

  void Disconnect(Owner owner) {
    for (const auto& listener : listeners_) {
      if (listener->owner == owner) listener->connected = false;
    }
    std::erase_if(listeners_, [](const auto& listener) { return !listener->connected; });
  }

  void Emit(Args... args) const {
    const auto listeners = listeners_;
    for (const auto& listener : listeners) {
      if (!listener->connected || !listener->owner.IsAlive()) continue;
      try {
        listener->callback(args...);
      } catch (const std::exception& failure) {
        listener->connected = false;
        LogFailure(failure);
      }
    }
  }

  bool IsEmpty() const {
    return std::ranges::none_of(listeners_, [](const auto& listener) { return listener->connected; });
  }

 private:
  struct Listener {
    Owner owner;
    std::function<void(Args...)> callback;
    bool connected = true;
  };
  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace plummet
