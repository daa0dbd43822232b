/*
 * Draws white, smooth-edged rounded rectangles and ellipses, filled or as outlines, and remembers
 * the sprites by shape. A rounded rectangle is made just large enough for its corners and
 * stretched by its slices, while an ellipse is made at full size.
 */
#include "platform/ui/paint/round_sprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "platform/core/scope.h"

namespace plummet::ui {
namespace {

constexpr size_t kRememberedShapes = 256;
constexpr float kLargestSide = 2048;

struct Memory {
  // By width, height, radius (-1 for an ellipse) and line.
  std::map<std::array<float, 4>, std::shared_ptr<Sprite>> shapes;
};

// Quarter-pixel steps let near sizes share a sprite: 3.1 becomes 3.
float ToQuarters(float pixels) { return std::round(std::clamp(pixels, 0.0f, kLargestSide / 2) * 4) / 4; }

// How far inside the edge a point lies, given from the centre and folded into the first quadrant.
float Depth(Vec2 point, Vec2 half, float radius) {
  // An estimate from how fast `level`, which is 1 on the edge, changes. It is exact for a circle:
  // radius 10 at 8 from the centre gives 0.8 * 0.2 / 0.08 = 2. The floors avoid dividing by zero
  // at the centre.
  if (radius < 0) {
    const float level = std::max(glm::length(point / half), 1e-4f);
    return level * (1 - level) / std::max(glm::length(point / (half * half)), 1e-7f);
  }
  const Vec2 beyond = point - half + radius;
  return radius - glm::length(glm::max(beyond, 0.0f)) - std::min(std::max(beyond.x, beyond.y), 0.0f);
}

std::shared_ptr<Sprite> Remembered(Vec2 size, float radius, float line, float slice) {
  auto& shapes = Single<Memory>().shapes;
  // Sprites still in use outlive this through their own shared_ptr.
  if (shapes.size() > kRememberedShapes) shapes.clear();
  auto& sprite = shapes[{size.x, size.y, radius, line}];
  if (sprite) return sprite;

  Image image{Int2(size)};
  const Int2 last = image.size - 1;
  for (int y = 0; y <= last.y / 2; ++y) {
    for (int x = 0; x <= last.x / 2; ++x) {
      const float depth = Depth(size * 0.5f - Vec2(x, y) - 0.5f, size * 0.5f, radius);
      // Takes away what lies deeper than the line. With a line of 2, depth 1 keeps full cover and
      // depth 5 keeps none.
      const float hollow = line > 0 ? std::clamp(depth - line + 0.5f, 0.0f, 1.0f) : 0;
      const auto cover = static_cast<uint8_t>((std::clamp(depth + 0.5f, 0.0f, 1.0f) - hollow) * 255);
      for (const Int2 at : {Int2(x, y), Int2(last.x - x, y), Int2(x, last.y - y), last - Int2(x, y)}) {
        image.At(at) = {cover, cover, cover, cover};
      }
    }
  }
  return sprite = std::make_shared<Sprite>(std::move(image), Vec4(slice));
}

}  // namespace

std::shared_ptr<Sprite> RoundedRectangle(float radius, float line) {
  radius = ToQuarters(radius);
  line = ToQuarters(line);
  const float corner = std::max(std::floor(radius), std::ceil(line) + 1);
  return Remembered(Vec2(2 * corner + 2), radius, line, corner);
}

std::shared_ptr<Sprite> Ellipse(Vec2 size, float line) {
  return Remembered(glm::clamp(glm::round(size), 2.0f, kLargestSide), -1, ToQuarters(line), 0);
}

}  // namespace plummet::ui
