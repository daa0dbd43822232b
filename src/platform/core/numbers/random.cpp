/*
 * Advances a 64-bit state and mixes it into each draw. The ranged draws are built on Bits, so they
 * move the sequence on too, and adding or dropping one shifts those that follow.
 */
#include "platform/core/numbers/random.h"

#include <cmath>

#include "platform/core/scope.h"

namespace plummet {
namespace {

struct Generators {
  Random game;
  Random looks{1};
};

}  // namespace

Random& Random::Game() { return Single<Generators>().game; }
Random& Random::Looks() { return Single<Generators>().looks; }

void Random::SeedAll(uint64_t seed) {
  Random seeds(seed);
  Game() = Random(seeds.Bits());
  Looks() = Random(seeds.Bits());
}

// SplitMix64.
uint64_t Random::Bits() {
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int Random::Int(int min, int max) {
  if (max <= min) return min;
  // Widened before subtracting: from the lowest int to the highest the span is 4294967295, too big
  // for an int.
  const uint64_t count = int64_t{max} - min;
  return static_cast<int>(min + static_cast<int64_t>(Bits() % count));
}

float Random::Float(float min, float max) {
  // Keeps 24 bits, which a float holds exactly, so the quotient can reach both 0 and 1.
  constexpr uint32_t kMantissa = (1 << 24) - 1;
  return min + (max - min) * (static_cast<float>(Bits() & kMantissa) / kMantissa);
}

// An even height and an even turn spread the points evenly over the sphere.
Vec3 Random::UnitVector() {
  const float y = Float(-1, 1);
  const float turn = glm::radians(Float(0, 360));
  const float radius = std::sqrt(1 - y * y);
  return {radius * std::cos(turn), y, radius * std::sin(turn)};
}

}  // namespace plummet
