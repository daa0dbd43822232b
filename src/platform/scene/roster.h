#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/scope.h"

namespace plummet {

// The running components of one kind, oldest first. They join in OnEnable and leave in OnDisable.
template <class T>
class Roster {
 public:
  static void Join(T& member) {
    Roster& roster = Single<Roster>();
    // One that comes back before its leaving took effect goes to the end all the same.
    if (roster.leaving_.contains(member.Identity().Number())) roster.Compact();
    roster.members_.emplace_back(member);
  }

  static void Leave(T& member) {
    if (Roster* roster = SingleIfMade<Roster>()) roster->leaving_.insert(member.Identity().Number());
  }

  // A snapshot, so members may come and go while it is walked.
  static std::vector<T*> All() {
    Roster& roster = Single<Roster>();
    roster.Compact();
    std::vector<T*> all;
    all.reserve(roster.members_.size());
    for (const Handle<T>& handle : roster.members_) {
      if (T* member = handle.Get()) all.push_back(member);
    }
    return all;
  }

 private:
  // Those that left go in one walk of the list: a tower hides its lower rings by the hundred, and a walk for
  // each piece would cost more than building them.
  void Compact() {
    if (leaving_.empty()) return;
    std::erase_if(members_,
                  [&](const Handle<T>& handle) { return leaving_.contains(handle.Identity().Number()); });
    leaving_.clear();
  }

  std::vector<Handle<T>> members_;
  std::unordered_set<uint64_t> leaving_;
};

}  // namespace plummet
