#pragma once

#include <optional>
#include <string_view>

#include "platform/core/numbers/math.h"

namespace plummet {

// Red, green, blue and straight alpha, each from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // "#" with 3, 4, 6 or 8 hex digits, or a basic HTML colour name.
  static std::optional<Color> Parse(std::string_view text);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Vec4 ToVec4() const { return {r, g, b, a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace plummet
