/*
 * Collects destroyed objects in one shared list, which owns them until FreeDestroyed empties it.
 */
#include "platform/core/graveyard.h"

#include <vector>

#include "platform/core/scope.h"

namespace plummet {
namespace {

struct Graveyard {
  std::vector<std::unique_ptr<Tracked>> destroyed;
};

}  // namespace

void FreeAtFrameEnd(std::unique_ptr<Tracked> destroyed) {
  Single<Graveyard>().destroyed.push_back(std::move(destroyed));
}

// The list is swapped for an empty one before its contents die, so a destructor adds to the new
// list and not to the one being freed, and the loop comes round for it.
void FreeDestroyed() {
  // A destructor may destroy something else.
  auto& destroyed = Single<Graveyard>().destroyed;
  while (!destroyed.empty()) std::exchange(destroyed, {});
}

}  // namespace plummet
