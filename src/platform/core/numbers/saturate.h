#pragma once

#include <cmath>
#include <concepts>
#include <limits>

// Arithmetic for numbers that come from saves and servers: it stops at the ends of a type's range.
namespace plummet {

// Cut towards zero; 0 for what is not a number.
template <std::signed_integral Whole>
Whole Saturated(double value) {
  using Limits = std::numeric_limits<Whole>;
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Whole>(value);
}

inline int SaturatedSum(int a, int b) { return Saturated<int>(static_cast<double>(a) + b); }

}  // namespace plummet
