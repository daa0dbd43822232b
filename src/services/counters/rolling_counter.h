#pragma once

#include <cstdint>

namespace plummet {

// The number that one counter shows, in atoms, and its roll towards another.
struct AnimationEntry {
  static constexpr double duration = 0.5;

  // Starts a roll from the number shown.
  void RefreshValue(int64_t value);
  // Shows the value at once, which ends any roll.
  void Jump(int64_t value);
  // True when the number has to be drawn again.
  bool Advance(double seconds);

  int64_t curValue = 0;
  int64_t startValue = 0;
  int64_t targetValue = 0;
  double passTime = 0;
  bool running = false;
  // A roll to a whole number shows only whole numbers.
  bool isUpdateValueWith10000 = false;
  // Icons and roll steps that are still to come; until then a change of the balance does not show.
  int flyCount = 0;
};

}  // namespace plummet
