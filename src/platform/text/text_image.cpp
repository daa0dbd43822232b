/*
 * Draws a finished layout into one picture. StampsOf turns each glyph and underline into masks at
 * whole pixels, TextImage::Of finds the area they cover, and Lay blends them into it. Shadows go
 * first, then all outlines, then all fills, so that no letter's outline covers its neighbour.
 */
#include "platform/text/text_image.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/text/glyph_masks.h"

namespace plummet {
namespace {

constexpr int kLargestSide = 4096;
constexpr float kLargestEm = 1024;
constexpr Color kShadowWithoutOutline{0, 0, 0, 0.35f};

struct Stamp {
  std::shared_ptr<const GlyphMasks> masks;
  Int2 at;
  Color color;
};

int Round(float value) { return static_cast<int>(std::lround(value)); }

Stamp UnderlineStamp(const TextLayout::Underline& line, float density, float outline) {
  const Int2 at{Round(line.box.position.x * density), Round(line.box.position.y * density)};
  // The width is the distance between rounded ends, so pieces that touch still do: 0 to 10.4 and
  // 10.4 to 20.8 become 0 to 10 and 10 to 21.
  Mask fill{Int2(0), {Round(line.box.End().x * density) - at.x, Round(line.box.size.y * density)}};
  // A thin line at a low density would round to no rows and vanish.
  fill.size = glm::max(fill.size, Int2(0, 1));
  fill.cover.assign(fill.size.x * fill.size.y, 255);
  return {std::make_shared<GlyphMasks>(GlyphMasks{fill, outline > 0 ? fill.Grown(outline) : Mask{}}), at,
          line.color};
}

std::vector<Stamp> StampsOf(const TextLayout& layout, float density) {
  const float em = std::min(layout.style.fontSize * density, kLargestEm);
  // Limited to one em, since the cost of growing a mask rises with the square of the radius.
  const float outline = std::min(layout.style.outline * density, em);
  std::vector<Stamp> stamps;
  for (const TextLayout::Glyph& glyph : layout.glyphs) {
    const Vec2 origin = glyph.origin * density;
    // The fraction goes into the mask, which keeps the spacing even. An origin at 12.3 gives
    // column 12 and a shift of 0.3, drawn at 0.25. Heights are rounded to whole rows instead.
    const float column = std::floor(origin.x);
    stamps.push_back({MasksOf(glyph.face, glyph.index, em, outline, origin.x - column),
                      {Round(column), Round(origin.y)},
                      glyph.color});
  }
  for (const auto& line : layout.underlines) stamps.push_back(UnderlineStamp(line, density, outline));
  return stamps;
}

// The reference points into the stamp's masks and lasts only as long as they do.
const Mask& Silhouette(const Stamp& stamp) {
  return stamp.masks->outline.cover.empty() ? stamp.masks->fill : stamp.masks->outline;
}

void Lay(TextImage& text, const Mask& mask, Int2 at, Color color) {
  const auto byte = [](float share) { return Round(std::clamp(share, 0.0f, 1.0f) * 255); };
  const int red = byte(color.r), green = byte(color.g), blue = byte(color.b), alpha = byte(color.a);
  const Int2 corner = at + mask.corner - text.corner;
  // Clips at the right and bottom, where the image may have been cut to its largest side. The left
  // and top need none, as the image begins a pixel before the first stamp. A stamp wholly outside
  // gets a negative end and is skipped.
  const Int2 end = glm::min(mask.size, text.image.size - corner);
  for (int y = 0; y < end.y && end.x > 0; ++y) {
    const uint8_t* cover = &mask.cover[y * mask.size.x];
    Pixel* pixel = &text.image.pixels[(corner.y + y) * text.image.size.x + corner.x];
    for (int x = 0; x < end.x; ++x, ++pixel) {
      if (cover[x] == 0) continue;
      // Blends over premultiplied pixels. White at coverage 128 over opaque black gives share 128
      // and rest 127, so each colour becomes 128 and alpha stays 255.
      const unsigned share = cover[x] * alpha / 255, rest = 255 - share;
      pixel->r = (red * share + pixel->r * rest) / 255;
      pixel->g = (green * share + pixel->g * rest) / 255;
      pixel->b = (blue * share + pixel->b * rest) / 255;
      pixel->a = share + pixel->a * rest / 255;
    }
  }
}

}  // namespace

TextImage TextImage::Of(const TextLayout& layout, float density) {
  const TextStyle& style = layout.style;
  const std::vector<Stamp> stamps = StampsOf(layout, density);
  // Rounded up, so even a faint shadow falls a whole pixel.
  const Int2 drop{0, style.shadow > 0 ? Round(std::ceil(style.shadow * density)) : 0};

  Int2 least(INT_MAX), most(INT_MIN);
  for (const Stamp& stamp : stamps) {
    const Mask& mask = Silhouette(stamp);
    least = glm::min(least, stamp.at + mask.corner);
    most = glm::max(most, stamp.at + mask.corner + mask.size + drop);
  }
  // Must return before the subtraction below, which would overflow with the starting extremes.
  if (stamps.empty()) return {};

  // The clear rim keeps the edges smooth when it is scaled or turned.
  TextImage text{Image(glm::min(most - least + 2, Int2(kLargestSide))), least - 1};
  // Without an outline and with its colour left black, the shadow is translucent. Otherwise it
  // takes the outline's colour.
  const bool plainShadow = style.outline <= 0 && style.outlineColor == kBlack;
  if (drop.y > 0) {
    for (const Stamp& stamp : stamps) {
      Lay(text, Silhouette(stamp), stamp.at + drop, plainShadow ? kShadowWithoutOutline : style.outlineColor);
    }
  }
  for (const Stamp& stamp : stamps) {
    if (!stamp.masks->outline.cover.empty()) Lay(text, stamp.masks->outline, stamp.at, style.outlineColor);
  }
  for (const Stamp& stamp : stamps) Lay(text, stamp.masks->fill, stamp.at, stamp.color);
  return text;
}

}  // namespace plummet
