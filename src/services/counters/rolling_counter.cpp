/*
 * Moves a shown number to its target in a straight line over a fixed duration, from wherever it
 * stands when a roll starts.
 */
#include "services/counters/rolling_counter.h"

#include "services/wallet/reward_types.h"

namespace plummet {

void AnimationEntry::RefreshValue(int64_t value) {
  startValue = curValue;
  targetValue = value;
  passTime = 0;
  running = value != curValue;
}

void AnimationEntry::Jump(int64_t value) {
  curValue = targetValue = value;
  running = false;
}

bool AnimationEntry::Advance(double seconds) {
  if (!running) return false;
  passTime += seconds;
  if (passTime >= duration) {
    Jump(targetValue);
  } else {
    const int64_t step = isUpdateValueWith10000 && targetValue % kAtomsPerUnit == 0 ? kAtomsPerUnit : 1;
    // Counting in steps keeps a roll in units whole: halfway from 2 units to 6 it shows 0.5 × 4 +
    // 2 = 4 units.
    const int64_t span = (targetValue - startValue) / step, start = startValue / step;
    const double steps = passTime / duration * static_cast<double>(span) + static_cast<double>(start);
    curValue = static_cast<int64_t>(steps) * step;
  }
  return true;
}

}  // namespace plummet
