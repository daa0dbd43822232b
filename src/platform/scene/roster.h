#pragma once

#include <vector>

#include "platform/core/handle.h"
#include "platform/core/scope.h"

namespace plummet {

// The running components of one kind, oldest first. They join in OnEnable and leave in OnDisable.
template <class T>
class Roster {
 public:
  static void Join(T& member) { Single<Roster>().members_.emplace_back(member); }

  static void Leave(T& member) {
    if (Roster* roster = SingleIfMade<Roster>()) std::erase(roster->members_, Handle<T>(member));
  }

  // A snapshot, so members may come and go while it is walked.
  static std::vector<T*> All() {
    const auto& members = Single<Roster>().members_;
    std::vector<T*> all;
    all.reserve(members.size());
    for (const Handle<T>& handle : members) {
      if (T* member = handle.Get()) all.push_back(member);
    }
    return all;
  }

 private:
  std::vector<Handle<T>> members_;
};

}  // namespace plummet
