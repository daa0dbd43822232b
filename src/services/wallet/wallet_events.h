/*
 * Passes wallet events to listeners, with a separate dispatcher for each item type.
 * RewardPresenter calls EmitEvent, and listeners subscribe through Add or the named shortcuts,
 * which end in Add. Callbacks get no arguments, so a listener reads the new amount from the wallet
 * itself.
 */
#pragma once

#include <map>

#include "framework/app/events/event_dispatch.h"
#include "services/wallet/reward_types.h"

namespace plummet {

// The wallet's events, for each item type by itself. The two effects are announced while the balance still
// has its old value, and the change afterwards.
class WalletEvents : public ISRemoveAbleContainer {
 public:
  enum class EventType { OnCountChange, OnShowFlyEffect, OnNumberRoll };
  using Callback = std::function<void()>;
  using Type = RewardItemType;

  void Add(Owner owner, Type type, EventType event, Callback callback) {
    byType_[type].Add(owner, event, std::move(callback));
  }
  void Remove(Owner owner) override {
    // One owner may listen to several types, so each dispatcher is asked.
    for (auto& [type, events] : byType_) events.Remove(owner);
  }
  // A type that nobody has subscribed to gets an empty dispatcher here.
  void EmitEvent(Type type, EventType event) { byType_[type].EmitEvent(event); }

  void OnCountChange(Owner owner, Type type, Callback callback) {
    Add(owner, type, EventType::OnCountChange, callback);
  }
  void OnShowFlyEffect(Owner owner, Type type, Callback callback) {
    Add(owner, type, EventType::OnShowFlyEffect, callback);
  }
  void OnNumberRoll(Owner owner, Type type, Callback callback) {
    Add(owner, type, EventType::OnNumberRoll, callback);
  }
  void OnCashUpdate(Owner owner, Callback callback) { OnCountChange(owner, Type::Cash, callback); }
  void OnGoldUpdate(Owner owner, Callback callback) { OnCountChange(owner, Type::Gold, callback); }
  void OnDiamondUpdate(Owner owner, Callback callback) { OnCountChange(owner, Type::Diamond, callback); }

 private:
  // Entries are made on first use and stay when their listeners leave.
  std::map<Type, SEventDispatch<EventType>> byType_;
};

}  // namespace plummet
