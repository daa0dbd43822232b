#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/core/data/enum_names.h"

namespace plummet {

// Amazon stands for the revive cards.
enum class RewardItemType { Cash = 1, Gold, Amazon, WzDiamond, Diamond };

constexpr auto EnumNames(RewardItemType) {
  using enum RewardItemType;
  return std::to_array<Named<RewardItemType>>(
      {{Cash, "Cash"}, {Gold, "Gold"}, {Amazon, "Amazon"}, {WzDiamond, "WzDiamond"}, {Diamond, "Diamond"}});
}

// How the counters show a gain.
enum class RewardEffect { None, Fly, NumberRoll };

// What is spent in the redeem area still counts as collected.
enum class SpendWay { Other, Redeem };

// Every amount is kept in atoms, so that sums are exact.
inline constexpr int64_t kAtomsPerUnit = 10000;
inline constexpr double kUnitsPerAtom = 0.0001;
// Amounts stop here, far below where a sum of two would overflow.
inline constexpr int64_t kMostAtoms = 1'000'000'000'000'000'000;

// Of any number, within what a balance can hold.
inline int64_t WholePart(double amount) {
  return std::isnan(amount) ? 0 : static_cast<int64_t>(std::clamp<double>(amount, -kMostAtoms, kMostAtoms));
}

// An amount given in whole or fractional units. What is less than an atom is cut off.
struct Units {
  Units(int units) : Units(int64_t{units}) {}
  Units(int64_t units)
      : atoms(std::clamp(units, -kMostAtoms / kAtomsPerUnit, kMostAtoms / kAtomsPerUnit) * kAtomsPerUnit),
        isPositive(units > 0) {}
  Units(double units) : isPositive(units > 0) {
    // The nudge keeps 1.2345 from coming out as 12344.999... atoms.
    atoms = WholePart(units * kAtomsPerUnit + (units < 0 ? -1e-7 : 1e-7));
  }

  int64_t atoms;
  bool isPositive;
};

}  // namespace plummet
