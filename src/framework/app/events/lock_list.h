#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/handle.h"

namespace plummet {

// Whatever keeps callbacks under their owners.
class ISRemoveAbleContainer {
 public:
  virtual ~ISRemoveAbleContainer() = default;
  virtual void Remove(Owner owner) = 0;
};

// The callbacks of each event, in order of registration. Events are small non-negative numbers. Additions and
// removals made during a delivery wait until the outermost delivery has ended, however it ends. A callback
// whose owner is gone is skipped and dropped.
template <class Event, class Action>
class SLockList {
  struct Entry {
    Owner owner;
    Action callback;
  };

 public:
  // One event's callbacks, for a range loop. The container is locked for as long as this exists.
  class IterList {
   public:
    struct Iterator {
      const Entry* at = nullptr;
      const Entry* end = nullptr;

      const Action& operator*() const { return at->callback; }
      void operator++() { ++at; }
      // Owners are looked at as late as possible: the previous callback may have destroyed one.
      bool operator!=(std::nullptr_t) {
        while (at != end && !at->owner.IsAlive()) ++at;
        return at != end;
      }
    };

    IterList(SLockList& parent, Iterator first) : parent_(parent), first_(first) { parent_.Begin(); }
    IterList(const IterList&) = delete;
    ~IterList() { parent_.End(); }

    Iterator begin() const { return first_; }
    std::nullptr_t end() const { return nullptr; }

   private:
    SLockList& parent_;
    Iterator first_;
  };

  void Add(Owner owner, Event event, Action callback) {
    if (callback) delayedAdds_.push_back({event, {owner, std::move(callback)}});
    CheckAddAndRemove();
  }

  void Remove(Owner owner) {
    delayedRemovals_.push_back(owner);
    CheckAddAndRemove();
  }

  // One registration, as a delivery hands it out.
  void DropCallback(const Action& callback) {
    delayedDrops_.push_back(&callback);
    CheckAddAndRemove();
  }

  IterList operator[](Event event) {
    if (IndexOf(event) >= lists_.size()) return {*this, {}};
    const auto& list = lists_[IndexOf(event)];
    return {*this, {list.data(), list.data() + list.size()}};
  }

  void Begin() { ++depth_; }
  void End() {
    --depth_;
    CheckAddAndRemove();
  }

  // Additions come first, so an owner that is removed also loses what it registered in the same delivery.
  void CheckAddAndRemove() {
    if (depth_ > 0) return;
    // Before the additions, which may move the entries.
    for (const Action* dropped : std::exchange(delayedDrops_, {})) {
      Drop([dropped](const Entry& entry) { return &entry.callback == dropped; });
    }
    for (auto& [event, entry] : std::exchange(delayedAdds_, {})) {
      if (IndexOf(event) >= lists_.size()) lists_.resize(IndexOf(event) + 1);
      lists_.at(IndexOf(event)).push_back(std::move(entry));
    }
    for (Owner owner : std::exchange(delayedRemovals_, {})) {
      Drop([owner](const Entry& entry) { return entry.owner == owner; });
    }
    Drop([](const Entry& entry) { return !entry.owner.IsAlive(); });
  }

 private:
  static size_t IndexOf(Event event) { return static_cast<size_t>(event); }

  void Drop(auto unwanted) {
    for (auto& list : lists_) std::erase_if(list, unwanted);
  }

  std::vector<std::vector<Entry>> lists_;
  std::vector<std::pair<Event, Entry>> delayedAdds_;
  std::vector<Owner> delayedRemovals_;
  std::vector<const Action*> delayedDrops_;
  int depth_ = 0;
};

}  // namespace plummet
