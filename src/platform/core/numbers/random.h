#pragma once

#include <cstdint>

#include "platform/core/numbers/math.h"

namespace plummet {

// A seeded generator that gives the same numbers on every machine.
class Random {
 public:
  explicit Random(uint64_t seed = 0) : state_(seed) {}

  // The generator behind every rule of the game.
  static Random& Game();
  // The generator behind particles and shakes, so that looks never shift the game's draws.
  static Random& Looks();
  static void SeedAll(uint64_t seed);

  uint64_t Bits();
  // In [min, max); min when the range is empty.
  int Int(int min, int max);
  // In [min, max].
  float Float(float min = 0, float max = 1);
  Vec3 UnitVector();

 private:
  uint64_t state_;
};

}  // namespace plummet
