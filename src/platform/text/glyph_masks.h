#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/numbers/math.h"
#include "platform/text/fonts.h"

namespace plummet {

// How much of each pixel a shape covers, in rows from the top.
struct Mask {
  // Its top left, from the pixel that the shape's origin is in.
  Int2 corner{0};
  Int2 size{0};
  std::vector<uint8_t> cover;

  // The same shape grown by `radius` pixels all round, with round corners.
  Mask Grown(float radius) const;
};

struct GlyphMasks {
  Mask fill;
  Mask outline;
};

// A glyph at `size` pixels to the em whose origin lies `shift` (0 to 1) into its pixel. Recent answers are
// remembered.
std::shared_ptr<const GlyphMasks> MasksOf(Face face, unsigned index, float size, float outline, float shift);

}  // namespace plummet
