#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/numbers/math.h"
#include "platform/text/fonts.h"

namespace plummet {

// Lengths are in ems, with y down.
struct ShapedGlyph {
  Face face = nullptr;
  unsigned index = 0;
  // The first of the letters that it stands for.
  size_t letter = 0;
  float advance = 0;
  Vec2 offset{0};
};

using ShapedLine = std::vector<ShapedGlyph>;

// The glyphs of one line from left to right, joined, kerned and reordered. Recent answers are remembered.
std::shared_ptr<const ShapedLine> Shape(std::u32string_view letters, bool rightToLeft);

bool IsRightToLeft(char32_t letter);
// Whether the first letter that has a direction of its own runs from right to left.
bool BeginsRightToLeft(std::u32string_view paragraph);

}  // namespace plummet
