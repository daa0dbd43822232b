#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/log.h"

namespace plummet {

enum class AdType { AdShow, AdReward, AdClose, AdFail, AdClick };
enum class ShareType { RewardAnim, IconAnim, StateChage };

// News of the share and referral feature. Members that do not belong to its type mean nothing.
struct ShareEvent {
  ShareType shareType;
  int rewardType = -1;
  double rewardVal = -1;
  int animType = -1;
  bool shareSwitchOpen = true;
  bool crossSwitchOpen = false;
  double withdrawBalance = 0;

  bool operator==(const ShareEvent&) const = default;
};

using SdkAction = std::function<void()>;
using AdAction = std::function<void(AdType)>;
using AbAction = std::function<void(bool isCache)>;
using ShareAction = std::function<void(const ShareEvent&)>;

// Listeners to the native layer, at most one per owner. A delivery goes to those who listened when it began.
template <class Action>
class ListenerSet {
 public:
  // False when the owner listens already.
  bool Add(Owner owner, Action action) {
    if (std::ranges::count(listeners_, owner, &Listener::first)) return false;
    std::erase_if(listeners_, [](const Listener& listener) { return !listener.first.IsAlive(); });
    listeners_.emplace_back(owner, std::move(action));
    return true;
  }

  void Remove(Owner owner) {
    std::erase_if(listeners_, [&](const Listener& listener) { return listener.first == owner; });
  }

  bool IsEmpty() const { return std::ranges::none_of(listeners_, &Owner::IsAlive, &Listener::first); }

  template <class... Args>
  void Post(const Args&... args) const {
    for (const Listener& listener : std::vector(listeners_)) {
      if (listener.first.IsAlive()) Guarded([&] { listener.second(args...); });
    }
  }

 private:
  using Listener = std::pair<Owner, Action>;
  std::vector<Listener> listeners_;
};

}  // namespace plummet
