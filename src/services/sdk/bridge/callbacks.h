#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/log.h"
#include "services/sdk/bridge/method_action.h"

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
// The native layer keeps one share listener; the game's many are ShareActions.
using ShareCallback = std::function<void(const ShareEvent&)>;

using NtpAction = MethodAction<void()>;
using AdAction = MethodAction<void(AdType)>;
using AbAction = MethodAction<void(bool isCache)>;
using ShareAction = MethodAction<void(const ShareEvent&)>;

// Listeners to the native layer: owners, each with one or more actions. An action that its owner has added
// already, running the same code on the same target, is not added again; see MethodKey for what counts as
// the same. A delivery goes to those who listened when it began.
template <class Action>
class ListenerSet {
 public:
  // False when the owner listens with that action already.
  bool Add(Owner owner, Action action) {
    if (std::ranges::any_of(listeners_, Is(owner, action))) return false;
    std::erase_if(listeners_, [](const Listener& listener) { return !listener.first.IsAlive(); });
    listeners_.emplace_back(owner, std::move(action));
    return true;
  }

  // The owner's action that is the same as this one; its other actions go on listening.
  void Remove(Owner owner, const Action& action) { std::erase_if(listeners_, Is(owner, action)); }

  // For an owner that is done with all it listened to.
  void RemoveEverythingOf(Owner owner) {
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

  static auto Is(Owner owner, const Action& action) {
    return [owner, &action](const Listener& listener) {
      return listener.first == owner && listener.second.key() == action.key();
    };
  }

  std::vector<Listener> listeners_;
};

}  // namespace plummet
