#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/handle.h"

namespace plummet {

// Remembers which pairs touched in the last step, to tell a contact that begins from one that goes on.
class ContactMemory {
 public:
  void BeginStep() { before_ = std::exchange(now_, {}); }

  // True when the two touch for the first time.
  bool Note(const Tracked& a, const Tracked& b) {
    const Pair pair = std::minmax({a.Identity(), b.Identity()});
    const bool isNew = std::ranges::count(before_, pair) + std::ranges::count(now_, pair) == 0;
    now_.push_back(pair);
    return isNew;
  }

 private:
  using Pair = std::pair<Id, Id>;

  std::vector<Pair> before_, now_;
};

}  // namespace plummet
