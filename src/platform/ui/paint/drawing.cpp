#include "platform/ui/paint/drawing.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/ui/paint/painter.h"

namespace plummet::ui {
namespace {

// A drawing keeps its last few sizes, and more while they are small: a sparkle is shown at many sizes around
// the game, and a screen that found its own gone would make it again in the frame that opens it.
constexpr size_t kKeptSizes = 8;
constexpr size_t kMostSizes = 32;
constexpr int64_t kKeptPixels = 128 * 128 * 8;
constexpr float kLargestSide = 2048;
// A picture stretched along one axis is made finer by no more than this.
constexpr float kMostExcess = 2;

Int2 Pixels(Vec2 size, float scale) { return glm::max(Int2(glm::round(size * scale)), 1); }

void LayOver(Image& under, const Image& over) {
  const Int2 corner = (under.size - over.size) / 2;
  for (int y = 0; y < over.size.y; ++y) {
    const Pixel* from = &over.pixels[y * over.size.x];
    Pixel* to = &under.At(corner + Int2(0, y));
    for (int x = 0; x < over.size.x; ++x, ++from, ++to) {
      const unsigned rest = 255 - from->a;
      if (rest == 255) continue;
      to->r = from->r + to->r * rest / 255;
      to->g = from->g + to->g * rest / 255;
      to->b = from->b + to->b * rest / 255;
      to->a = from->a + to->a * rest / 255;
    }
  }
}

}  // namespace

Drawing::Drawing(std::string url, std::vector<std::string> documents) : url_(std::move(url)) {
  for (std::string& svg : documents) {
    const Vec2 size{SvgRootNumbers(svg, "width").x, SvgRootNumbers(svg, "height").x};
    if (!(size.x >= 1 && size.y >= 1)) throw std::runtime_error("an SVG needs a width and a height");
    if (layers_.empty()) {
      slice_ = glm::max(SvgRootNumbers(svg, "data-slice"), 0.0f);
      softScale_ = SvgRootNumbers(svg, "data-soft").x / size.x;
    }
    size_ = glm::max(size_, size);
    layers_.push_back({std::move(svg), size});
  }
}

Drawing::Made* Drawing::Ordered(Vec2 box, float density, bool soon) {
  const Vec2 stretch = IsSliced() ? Vec2(1) : box / size_;
  const auto [least, most] = std::minmax(stretch.x, stretch.y);
  const float wanted = softScale_ > 0 ? softScale_ : density * std::min(most, least * kMostExcess);
  const float scale = std::min(wanted, kLargestSide / std::max(size_.x, size_.y));
  const Int2 key = Pixels(size_, scale);
  auto made = std::ranges::find(sprites_, key, &Made::size);
  PictureWorker& worker = PictureWorker::Get();
  if (made != sprites_.end()) {
    if (soon) worker.Hurry(made->sprite);
    return &*made;
  }
  std::optional<PictureWorker::Reservation> ahead;
  if (!soon && !(ahead = worker.ReserveAhead(int64_t{4} * key.x * key.y))) return nullptr;
  const auto pixels = [](Int2 size) { return int64_t{size.x} * size.y; };
  int64_t kept = pixels(key);
  for (const Made& each : sprites_) kept += pixels(each.size);
  while (sprites_.size() >= kKeptSizes && (sprites_.size() == kMostSizes || kept > kKeptPixels)) {
    kept -= pixels(sprites_.front().size);
    sprites_.pop_front();
  }
  // The worker holds it only while it makes the sprite, so that a drawing and its orders hold no cycle.
  auto making = [drawing = weak_from_this(), scale, ahead]() -> std::shared_ptr<Sprite> {
    const std::shared_ptr<const Drawing> held = drawing.lock();
    if (!held) return nullptr;
    std::shared_ptr<Sprite> sprite = held->MakeSprite(scale);
    if (ahead) {
      sprite->Pack();
      // One that is placed ahead holds a texture as large as all it was reserved for.
      if (!Painter::IsAlone(*sprite)) ahead->ShrinkTo(sprite->HeldBytes());
    }
    return sprite;
  };
  // One made ahead that has a texture of its own is placed before the frame that first shows it.
  PictureWorker::Handing placing;
  if (ahead) {
    placing = [](Sprite& sprite) {
      if (Painter::IsAlone(sprite)) Painter::Get().PlaceLater(sprite);
    };
  }
  sprites_.push_back({key, worker.Make(std::move(making), soon, std::move(placing)), std::move(ahead)});
  return &sprites_.back();
}

std::shared_ptr<Sprite> Drawing::SpriteFor(Vec2 box, float density, bool waits) {
  Made& made = *Ordered(box, density, true);
  made.ahead.reset();
  return waits ? made.sprite.Get() : made.sprite.IfReady();
}

void Drawing::MakeAhead(Vec2 box, float density) { Ordered(box, density, false); }

std::shared_ptr<Sprite> Drawing::MakeSprite(float scale) const {
  Image image = Rasterise(scale);
  Vec4 slice = glm::ceil(slice_ * scale);
  for (const int axis : {0, 1}) {
    // At least one pixel is left to stretch.
    const float room = std::max(image.size[axis] - 1, 0);
    slice[axis] = std::min(slice[axis], room);
    slice[axis + 2] = std::min(slice[axis + 2], room - slice[axis]);
  }
  return std::make_shared<Sprite>(std::move(image), slice);
}

Image Drawing::Rasterise(float scale) const try {
  std::vector<Image> images;
  Int2 size(0);
  for (const Layer& layer : layers_) {
    images.push_back(Image::DecodeSvg(layer.svg, Pixels(layer.size, scale)));
    images.back().Premultiply();
    size = glm::max(size, images.back().size);
  }
  if (images.size() == 1) return std::move(images.front());
  Image all(size);
  for (const Image& image : images) LayOver(all, image);
  return all;
} catch (const std::runtime_error& failure) {
  // Each size would fail alike.
  if (!reported_.exchange(true)) LogError(url_ + ": " + failure.what());
  return {};
}

}  // namespace plummet::ui
