#include "platform/ui/paint/brush.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/ui/paint/painter.h"

namespace plummet::ui {
namespace {

// A box this near to its sprite's size takes that size, and shows it pixel for pixel.
constexpr float kSnapPixels = 1.6f;
// A smaller middle is not worth the break in the run.
constexpr float kPlainMiddlePixels = 100 * 100;
constexpr float kTiny = 1e-3f;
constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

bool IsEmpty(const Rect& box) { return !(box.size.x > kTiny && box.size.y > kTiny); }

Vec4 Premultiplied(const Brush& brush, Color color) {
  const Vec3 light(color.r, color.g, color.b);
  return Vec4(brush.grayed ? GrayOf(light) : light, 1) * std::clamp(color.a * brush.alpha, 0.0f, 1.0f);
}

// The part of `to` that corresponds to a part of `from`.
Rect Carry(const Rect& part, const Rect& from, const Rect& to) {
  const Vec2 scale = to.size / from.size;
  return {to.position + (part.position - from.position) * scale, part.size * scale};
}

// One axis of a sprite: the four places where it is cut, and where each lands in the box.
struct Cuts {
  std::array<float, 4> pixel;
  std::array<float, 4> unit;
};

Cuts CutsAlong(int axis, const Sprite& sprite, const Rect& box, float unitsPerPixel) {
  const float before = sprite.Slice()[axis], after = sprite.Slice()[axis + 2];
  const float size = sprite.Size()[axis], begin = box.position[axis], end = box.End()[axis];
  return {{0, before, size - after, size},
          {begin, begin + before * unitsPerPixel, end - after * unitsPerPixel, end}};
}

Rect Cell(const std::array<float, 4>& across, const std::array<float, 4>& down, int column, int row) {
  return {{across[column], down[row]}, {across[column + 1] - across[column], down[row + 1] - down[row]}};
}

// Paints boxes of one widget, with a gradient that runs down the whole of it.
struct Stroke {
  Stroke(const Brush& brush, const Rect& whole, const Shade& shade)
      : brush(brush),
        toScreen(brush.toScreen),
        whole(whole),
        top(Premultiplied(brush, shade.top)),
        bottom(Premultiplied(brush, shade.bottom)) {}

  bool IsClear() const { return top.w <= 0 && bottom.w <= 0; }

  // At rest, a box is moved and sized to whole pixels, so that its sprite stays sharp.
  bool Snap(Vec2 spriteSize) {
    const Vec2 scale = glm::abs(Vec2(toScreen.x.x, toScreen.y.y));
    if (!toScreen.IsUpright() || glm::distance(scale, Vec2(brush.density)) > 1e-4f) return false;
    const Vec2 corner = toScreen(whole.position);
    toScreen.origin += glm::floor(corner + 0.5f) - corner;
    for (const int axis : {0, 1}) {
      const float pixels = whole.size[axis] * brush.density;
      const bool near = std::abs(pixels - spriteSize[axis]) < kSnapPixels;
      whole.size[axis] = (near ? spriteSize[axis] : std::round(pixels)) / brush.density;
    }
    return true;
  }

  void Quad(const Rect& box, Sprite* sprite, const Rect& pixels, bool exact, const Shade& factor = {}) const {
    std::array<Painter::Corner, 4> quad;
    for (size_t i = 0; i < quad.size(); ++i) {
      const Vec2 at = box.position + box.size * kCorners[i];
      const Vec4 color = top + (bottom - top) * ((at.y - whole.position.y) / whole.size.y);
      quad[i] = {toScreen(at), pixels.position + pixels.size * kCorners[i],
                 color * (kCorners[i].y ? factor.bottom : factor.top).ToVec4()};
    }
    brush.painter->Add(quad, sprite, exact, brush.clip);
  }

  const Brush& brush;
  Affine toScreen;
  Rect whole;
  Vec4 top;
  Vec4 bottom;
};

}  // namespace

Rect Overlap(const Rect& a, const Rect& b) {
  const Vec2 first = glm::max(a.position, b.position);
  return {first, glm::max(glm::min(a.End(), b.End()) - first, Vec2(0))};
}

bool Brush::CanSee(const Rect& box) const {
  return !painter || !IsEmpty(Overlap(toScreen.Around(box), clip));
}

bool Brush::IsHeld(Sprite& sprite) const {
  if (!painter->Holds(sprite)) painter->Place(sprite);
  return true;
}

Brush Brush::Within(const Rect& pixels) const {
  Brush held = *this;
  held.clip = Overlap(clip, pixels);
  return held;
}

void Brush::Fill(const Rect& box, const Shade& shade) const {
  if (!painter || ordersOnly || cutout || !CanSee(box)) return;
  const Stroke stroke(*this, box, shade);
  if (!stroke.IsClear()) stroke.Quad(box, nullptr, {}, false);
}

void Brush::Draw(Sprite& original, Rect box, const Shade& shade, const Rect& crop) const {
  Sprite& sprite = cutout ? original.Inverse() : grayed ? original.Grayed() : original;
  Stroke stroke(*this, box, cutout ? Shade(*cutout) : shade);
  if (!painter || IsEmpty(sprite.Ink()) || (!ordersOnly && (!CanSee(box) || stroke.IsClear()))) return;
  // The pass that orders pictures places them too, what is about to fade in or to move into sight included:
  // placing one among the frame's own drawing would make the graphics driver finish that drawing first.
  if (!IsHeld(sprite) || ordersOnly || stroke.IsClear()) return;
  const bool snapped = stroke.Snap(sprite.IsSliced() ? Vec2(-kSnapPixels) : sprite.Size());
  box = stroke.whole;

  // Corners that do not fit in the box get smaller together, and so stay round.
  const Vec2 corners{sprite.Slice().x + sprite.Slice().z, sprite.Slice().y + sprite.Slice().w};
  const Vec2 room = box.size / glm::max(corners, kTiny);
  const float unitsPerPixel = std::min({1 / density, room.x, room.y});
  const Cuts across = CutsAlong(0, sprite, box, unitsPerPixel),
             down = CutsAlong(1, sprite, box, unitsPerPixel);
  const bool sharpCorners = std::abs(unitsPerPixel * density - 1) < kTiny;
  const bool exact =
      snapped && (sprite.IsSliced() ? sharpCorners : glm::distance(box.size * density, sprite.Size()) < 0.1f);

  const Rect cropped{box.position + box.size * crop.position, box.size * crop.size};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect pixels = Cell(across.pixel, down.pixel, column, row),
                 cell = Cell(across.unit, down.unit, column, row);
      if (IsEmpty(pixels) || IsEmpty(cell)) continue;
      const Rect shown = Overlap(Carry(Overlap(pixels, sprite.Ink()), pixels, cell), cropped);
      if (IsEmpty(shown)) continue;
      const bool plain = row == 1 && column == 1 && sprite.PlainMiddle() && crop.size.y == 1 &&
                         shown.size.x * shown.size.y * density * density > kPlainMiddlePixels;
      if (!plain) {
        stroke.Quad(shown, &sprite, Carry(shown, cell, pixels), exact);
      } else if (sprite.PlainMiddle()->top.a > 0 || sprite.PlainMiddle()->bottom.a > 0) {
        stroke.Quad(shown, nullptr, {}, false, *sprite.PlainMiddle());
      }
    }
  }
}

void Brush::DrawSweep(Sprite& original, const Rect& box, Color tint, float share) const {
  Sprite& sprite = grayed ? original.Grayed() : original;
  if (!painter || !CanSee(box) || IsEmpty(sprite.Ink()) || !IsHeld(sprite) || ordersOnly) return;
  const Rect whole{Vec2(0), sprite.Size()}, ink = sprite.Ink();
  const Vec2 hub = glm::clamp(whole.Center(), ink.position, ink.End());
  const auto corner = [&](Vec2 pixel) {
    return Painter::Corner{toScreen(Carry({pixel}, whole, box).position), pixel, Premultiplied(*this, tint)};
  };
  // Where the hand leaves the ink; the fan's rim runs from there through the ink's corners.
  const auto rim = [&](float turn) {
    const Vec2 hand{std::sin(glm::radians(turn * 360)), -std::cos(glm::radians(turn * 360))};
    const Vec2 edge{hand.x > 0 ? ink.End().x : ink.position.x, hand.y > 0 ? ink.End().y : ink.position.y};
    const Vec2 reach = glm::abs(edge - hub) / glm::max(glm::abs(hand), 1e-6f);
    return corner(hub + hand * std::min(reach.x, reach.y));
  };

  std::vector fan{rim(0)};
  for (const int i : {1, 2, 3, 0}) {
    const Vec2 pixel = ink.position + ink.size * kCorners[i];
    const float turn = 0.5f + glm::degrees(std::atan2(hub.x - pixel.x, pixel.y - hub.y)) / 360;
    if (turn < share) fan.push_back(corner(pixel));
  }
  fan.push_back(rim(share));
  for (size_t i = 1; i < fan.size(); ++i)
    painter->Add(std::array{corner(hub), fan[i - 1], fan[i]}, &sprite, false, clip);
}

}  // namespace plummet::ui
