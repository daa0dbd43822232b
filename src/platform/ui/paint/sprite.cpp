#include "platform/ui/paint/sprite.h"

#include <algorithm>

namespace plummet::ui {
namespace {

// Of 255: what the eye cannot tell from a true gradient.
constexpr float kTolerance = 2.5f;

Vec4 ToVec4(Pixel pixel) { return {pixel.r, pixel.g, pixel.b, pixel.a}; }
Color ToColor(Vec4 bytes) { return {bytes.x / 255, bytes.y / 255, bytes.z / 255, bytes.w / 255}; }

}  // namespace

Vec3 GrayOf(Vec3 color) { return Vec3(glm::dot(color, Vec3(0.3f, 0.59f, 0.11f))); }

Sprite::Sprite(Image image, Vec4 slice) : image_(std::move(image)), slice_(slice) {
  FindInk();
  if (IsSliced()) FindPlainMiddle();
}

void Sprite::FindInk() {
  const int width = image_.size.x;
  Int2 least = image_.size, most(0);
  for (int y = 0; y < image_.size.y; ++y) {
    const Pixel* row = image_.pixels.data() + y * width;
    int first = 0, end = width;
    while (first < end && row[first].a == 0) ++first;
    while (first < end && row[end - 1].a == 0) --end;
    if (first == end) continue;
    least = glm::min(least, Int2(first, y));
    most = glm::max(most, Int2(end, y + 1));
  }
  if (most.x == 0) return;
  // One clear pixel stays, for the filter to fade into.
  least = glm::max(least - 1, Int2(0));
  ink_ = {least, glm::min(most + 1, image_.size) - least};
  opaque_ = std::ranges::all_of(image_.pixels, [](Pixel pixel) { return pixel.a == 255; });
}

void Sprite::FindPlainMiddle() {
  const Int2 first(slice_.x, slice_.y);
  const Int2 last = image_.size - Int2(slice_.z, slice_.w) - 1;
  if (last.x < first.x || last.y < first.y) return;
  const Vec4 top = ToVec4(image_.At(first)), bottom = ToVec4(image_.At(last));
  for (int y = first.y; y <= last.y; ++y) {
    const Pixel* row = &image_.At({0, y});
    const Vec4 expected =
        glm::mix(top, bottom, static_cast<float>(y - first.y) / std::max(last.y - first.y, 1));
    if (glm::distance(ToVec4(row[first.x]), expected) > kTolerance) return;
    if (!std::equal(row + first.x, row + last.x, row + first.x + 1)) return;
  }
  plainMiddle_ = Shade(ToColor(top), ToColor(bottom));
}

Sprite& Sprite::Grayed() {
  return Variant(grayed_, [](Pixel pixel) {
    const auto gray = static_cast<uint8_t>(GrayOf(Vec3(ToVec4(pixel))).x);
    return Pixel{gray, gray, gray, pixel.a};
  });
}

Sprite& Sprite::Inverse() {
  return Variant(inverse_, [](Pixel pixel) {
    const auto rest = static_cast<uint8_t>(255 - pixel.a);
    return Pixel{rest, rest, rest, rest};
  });
}

Sprite& Sprite::Variant(std::shared_ptr<Sprite>& kept, Pixel (*change)(Pixel)) {
  if (!kept) {
    Image image = image_;
    std::ranges::transform(image.pixels, image.pixels.begin(), change);
    kept = std::make_shared<Sprite>(std::move(image), slice_);
  }
  return *kept;
}

}  // namespace plummet::ui
