/*
 * Rasterises single glyphs with FreeType into coverage masks and keeps recent ones in a shared
 * map. MasksOf rounds size, outline and shift to quarter pixels and uses the rounded values both
 * as the key and for drawing, so an entry does not depend on which request made it. Render copies
 * the pixels out of the face's glyph slot, which the next load overwrites, and Grown makes the
 * outline from that copy.
 */
#include "platform/text/glyph_masks.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace plummet {
namespace {

constexpr size_t kRememberedGlyphs = 8192;
constexpr float kStepsPerPixel = 4;
// The Chinese fallback has no bold face, and would look thin beside the others.
constexpr float kFalseBoldEms = 0.035f;

struct Memory {
  std::map<std::tuple<Face, unsigned, int, int, int>, std::shared_ptr<const GlyphMasks>> glyphs;
};

int Steps(float pixels) { return static_cast<int>(std::lround(pixels * kStepsPerPixel)); }

Mask Render(Face face, unsigned index, float size, float shift) {
  // A glyph that fails to load or render gives an empty mask, which is remembered like any other.
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  FT_Outline* outline = &face->glyph->outline;
  if (!(face->style_flags & FT_STYLE_FLAG_BOLD)) {
    // The weight is in em units, before scaling, so the thickening keeps its proportion at every
    // size. Emboldening grows the outline to the right and upwards, and moving it back by half
    // centres it again.
    const auto weight = static_cast<FT_Pos>(kFalseBoldEms * Fonts::kUnitsPerEm);
    FT_Outline_Embolden(outline, weight);
    FT_Outline_Translate(outline, -weight / 2, -weight / 2);
  }
  // A 16.16 factor from em units to FreeType's 64ths of a pixel. The shift is already in pixels,
  // so it is added only after scaling.
  const auto factor = static_cast<FT_Fixed>(size * 64 / Fonts::kUnitsPerEm * 0x10000);
  const FT_Matrix scale{factor, 0, 0, factor};
  FT_Outline_Transform(outline, &scale);
  FT_Outline_Translate(outline, static_cast<FT_Pos>(shift * 64), 0);
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

  const FT_Bitmap& bitmap = face->glyph->bitmap;
  Mask mask{{face->glyph->bitmap_left, -face->glyph->bitmap_top}, Int2(bitmap.width, bitmap.rows)};
  for (int y = 0; y < mask.size.y && bitmap.buffer; ++y) {
    // Rows may be padded, so the step is the pitch while only the width is copied.
    const uint8_t* row = bitmap.buffer + y * bitmap.pitch;
    mask.cover.insert(mask.cover.end(), row, row + mask.size.x);
  }
  return mask.cover.empty() ? Mask{} : mask;
}

bool IsDeepInside(const Mask& mask, int x, int y) {
  // Pixels on the rim are refused first, because the reads below need a neighbour on all four
  // sides.
  if (x == 0 || y == 0 || x == mask.size.x - 1 || y == mask.size.y - 1) return false;
  const uint8_t* at = &mask.cover[y * mask.size.x + x];
  return (at[0] & at[-1] & at[1] & at[-mask.size.x] & at[mask.size.x]) == 255;
}

}  // namespace

// Each pixel on the shape's edge stamps a disc, as much smaller as the pixel is uncovered. Stroking the
// curves instead leaves pinholes wherever a letter's eye is narrower than the line.
Mask Mask::Grown(float radius) const {
  const int reach = static_cast<int>(std::ceil(radius));
  const int side = 2 * reach + 1;
  std::vector<int> disc;
  for (int y = -reach; y <= reach; ++y) {
    // With radius 1.5 the centre holds 382, a direct neighbour 127 and a pixel two away -127.
    // Added to a coverage of 255, these give 255, 255 and 128, a soft edge.
    for (int x = -reach; x <= reach; ++x) disc.push_back(static_cast<int>((radius - std::hypot(x, y)) * 255));
  }

  Mask grown{corner - reach, size + 2 * reach};
  grown.cover.resize(grown.size.x * grown.size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const int covered = cover[y * size.x + x];
      if (covered == 0) continue;
      // The grown mask begins `reach` earlier both ways, so this is the top left of the disc
      // centred on the pixel.
      uint8_t* row = &grown.cover[y * grown.size.x + x];
      if (IsDeepInside(*this, x, y)) {
        row[reach * grown.size.x + reach] = 255;
        continue;
      }
      const int* stamp = disc.data();
      for (int line = 0; line < side; ++line, stamp += side) {
        uint8_t* out = row + line * grown.size.x;
        for (int i = 0; i < side; ++i) {
          const int value = stamp[i] + covered;
          // Taking the greater value, not the sum, keeps overlapping discs from piling up.
          if (value > out[i]) out[i] = value > 255 ? 255 : value;
        }
      }
    }
  }
  return grown;
}

std::shared_ptr<const GlyphMasks> MasksOf(Face face, unsigned index, float size, float outline, float shift) {
  auto& glyphs = Single<Memory>().glyphs;
  // Clearing must come before the reference below is taken. Callers keep their masks through their
  // own shared pointers.
  if (glyphs.size() > kRememberedGlyphs) glyphs.clear();
  auto& masks = glyphs[{face, index, Steps(size), Steps(outline), Steps(shift)}];
  if (!masks) {
    const auto stepped = [](float pixels) { return Steps(pixels) / kStepsPerPixel; };
    Mask fill = Render(face, index, stepped(size), stepped(shift));
    // An outline under an eighth of a pixel rounds to no steps and leaves this mask empty.
    Mask grown = Steps(outline) > 0 ? fill.Grown(stepped(outline)) : Mask{};
    masks = std::make_shared<GlyphMasks>(GlyphMasks{std::move(fill), std::move(grown)});
  }
  return masks;
}

}  // namespace plummet
