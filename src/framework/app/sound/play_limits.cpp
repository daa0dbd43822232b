/*
 * Counts plays per key: the first Take makes a key's entry, and Update then drains every entry one
 * play at a time.
 */
#include "framework/app/sound/play_limits.h"

#include <algorithm>

namespace plummet {

bool PlayLimits::Take(const std::string& key, float duration, int limit) {
  const auto [entry, isFirst] = items_.try_emplace(key);
  Item& item = entry->second;
  // Stored even when the play is refused, so the newest duration and limit apply from here on.
  item.duration = duration;
  item.limit = limit;
  if (!isFirst && item.count >= limit) return false;
  ++item.count;
  return true;
}

bool PlayLimits::Allows(const std::string& key) const {
  const auto found = items_.find(key);
  return found == items_.end() || found->second.count < found->second.limit;
}

void PlayLimits::Update(float dt) {
  for (auto& [key, item] : items_) {
    item.passTime += dt;
    if (item.passTime < item.duration) continue;
    // Time beyond the duration is dropped, so a long frame gives back one play at most.
    item.passTime = 0;
    item.count = std::max(item.count - 1, 0);
  }
}

}  // namespace plummet
