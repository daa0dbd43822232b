#pragma once

#include "platform/core/numbers/color.h"

namespace plummet {

// Start is the left or the top in every language.
enum class Align { Start, Center, End };

// How much of the spare room goes before what is aligned.
constexpr float ShareOf(Align align) { return static_cast<int>(align) * 0.5f; }

// How a text looks. Lengths are in the units of its box.
struct TextStyle {
  float fontSize = 40;
  Color color = kWhite;
  float outline = 0;
  Color outlineColor = kBlack;
  // How far down its shadow falls, in the outline's colour.
  float shadow = 0;
  Align align = Align::Center;
  Align verticalAlign = Align::Center;
  bool wrap = false;
  bool underline = false;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace plummet
