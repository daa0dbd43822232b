#include "platform/ui/paint/atlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/application.h"
#include "platform/core/time.h"

namespace plummet::ui {
namespace {

constexpr float kLargeArea = 300 * 300;
constexpr Vec2 kLargeSize{1200, 400};
constexpr int kLeastSide = 1280;
constexpr int kMostSide = 4096;
constexpr int kShelfStep = 8;
// The height of a line of text, about.
constexpr int kShortShelf = 64;

Int2 PaddedSize(const Sprite& sprite) { return Int2(sprite.Ink().size) + 2; }
int ShelfHeight(Int2 size) { return (size.y + kShelfStep - 1) / kShelfStep * kShelfStep; }

// The ink with its edge repeated once all round, so that the filter never reads a neighbour.
Image PaddedInk(const Sprite& sprite) {
  const Int2 first = sprite.Ink().position, size = sprite.Ink().size;
  Image padded(PaddedSize(sprite));
  sprite.LendPixels([&](const Image& whole) {
    for (int y = 0; y < padded.size.y; ++y) {
      const Pixel* from =
          &whole.pixels[(first.y + std::clamp(y - 1, 0, size.y - 1)) * whole.size.x + first.x];
      Pixel* to = &padded.At({0, y});
      std::copy_n(from, size.x, to + 1);
      to[0] = from[0];
      to[size.x + 1] = from[size.x - 1];
    }
  });
  return padded;
}

}  // namespace

Atlas::Atlas() { StartOver(); }

void Atlas::Allocate(GLuint texture, Int2 size, const Pixel* pixels) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  }
  for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
  }
}

// The sheet holds about three screens, so a small window does not pay for a large one.
void Atlas::StartOver() {
  const Vec2 screen = Application::Get().screenSize;
  const int side = std::clamp(static_cast<int>(std::sqrt(3 * screen.x * screen.y)), kLeastSide, kMostSide);
  if (std::exchange(side_, side) != side) Allocate(sheet_, Int2(side), nullptr);
  ++edition_;
  shelves_.clear();
}

bool Atlas::IsLarge(const Sprite& sprite) {
  const Vec2 size = sprite.Ink().size;
  return size.x * size.y > kLargeArea || size.x > kLargeSize.x || size.y > kLargeSize.y;
}

bool Atlas::Holds(const Sprite& sprite) const {
  return IsLarge(sprite) ? large_.contains(sprite.weak_from_this()) : sprite.edition_ == edition_;
}

bool Atlas::HasRoomFor(const Sprite& sprite) const {
  return sprite.edition_ == edition_ || IsLarge(sprite) || FitsAsItIs(PaddedSize(sprite));
}

bool Atlas::FitsAsItIs(Int2 size) const { return ShelfFor(size) || GapFor(ShelfHeight(size)); }

Atlas::Place Atlas::PlaceOf(Sprite& sprite) {
  if (IsLarge(sprite)) return PlaceAlone(sprite);
  sprite.drawnInFrame_ = Time::Frame();
  if (sprite.edition_ != edition_) {
    const Image ink = PaddedInk(sprite);
    const Int2 at = Reserve(sprite, ink.size);
    glBindTexture(GL_TEXTURE_2D, sheet_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, ink.size.x, ink.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    ink.pixels.data());
    sprite.onSheet_ = at + 1 - Int2(sprite.Ink().position);
    sprite.edition_ = edition_;
  }
  return {sheet_, sprite.onSheet_, Vec2(side_), SidesOf(Int2(side_))};
}

Atlas::Place Atlas::PlaceAlone(Sprite& sprite) {
  const auto [entry, isNew] = large_.try_emplace(sprite.weak_from_this());
  const GLuint texture = entry->second;
  const Int2 size = sprite.Size();
  if (isNew) sprite.LendPixels([&](const Image& pixels) { Allocate(texture, size, pixels.pixels.data()); });
  return {texture, Vec2(0), sprite.Size(), SidesOf(size)};
}

// The lowest shelf that has room and wastes little above the sprite, or any above it at all.
std::optional<size_t> Atlas::ShelfFor(Int2 size, bool anyTaller) const {
  const int height = ShelfHeight(size);
  const int tallest = anyTaller ? side_ : height + std::max(kShelfStep, height / 4);
  std::optional<size_t> best;
  for (size_t i = 0; i < shelves_.size(); ++i) {
    const Shelf& open = shelves_[i];
    const bool fits = open.height >= height && open.height <= tallest && open.next.x + size.x <= side_;
    if (fits && (!best || open.height < shelves_[*best].height)) best = i;
  }
  return best;
}

// Where a new shelf fits between the others. Tall ones are opened from the top of the sheet down and short
// ones from the bottom up, so that the room that shelves leave when they are freed stays in one piece.
std::optional<int> Atlas::GapFor(int height) const {
  std::optional<int> found;
  int top = 0;
  for (size_t i = 0; i <= shelves_.size(); ++i) {
    const int end = i < shelves_.size() ? shelves_[i].next.y : side_;
    if (end - top >= height) {
      if (height > kShortShelf) return top;
      found = end - height;
    }
    if (i < shelves_.size()) top = end + shelves_[i].height;
  }
  return found;
}

// Each sprite on a freed shelf that is still about must be placed again when next drawn.
void Atlas::FreeShelves(bool unseenToo) {
  // A sprite that the last frame drew is on its way to this one's, whose pass may not have come to it yet.
  const int64_t lately = Time::Frame() - 1;
  std::erase_if(shelves_, [&](const Shelf& shelf) {
    const bool free = std::ranges::all_of(shelf.held, [&](const auto& held) {
      const std::shared_ptr<const Sprite> sprite = held.lock();
      return !sprite || (unseenToo && sprite->drawnInFrame_ < lately);
    });
    if (!free) return false;
    for (const auto& held : shelf.held) {
      if (const auto sprite = held.lock()) sprite->edition_ = 0;
    }
    return true;
  });
}

// Texts that change keep leaving sprites behind, and pictures of a closed screen stay until a frame wants the
// room: a shelf is taken back when all of it is gone, or else when none of it is in sight, and the sheet
// starts over only when what is left leaves no room, not even on a shelf far taller than the sprite.
Int2 Atlas::Reserve(Sprite& sprite, Int2 size) {
  const int height = ShelfHeight(size);
  for (const bool unseenToo : {false, true}) {
    if (!FitsAsItIs(size)) FreeShelves(unseenToo);
  }
  std::optional<size_t> found = ShelfFor(size);
  if (!found && !GapFor(height)) found = ShelfFor(size, true);
  if (!found) {
    if (!GapFor(height)) StartOver();
    found = OpenShelf(*GapFor(height), height);
  }
  Shelf& shelf = shelves_[*found];
  // A sprite that is gone is kept in memory for as long as it is pointed at.
  if (shelf.held.size() == shelf.held.capacity())
    std::erase_if(shelf.held, [](const auto& held) { return held.expired(); });
  shelf.held.push_back(sprite.weak_from_this());
  return std::exchange(shelf.next, shelf.next + Int2(size.x, 0));
}

size_t Atlas::OpenShelf(int top, int height) {
  const auto below = std::ranges::find_if(shelves_, [&](const Shelf& shelf) { return shelf.next.y > top; });
  const auto opened = shelves_.insert(below, Shelf{{0, top}, height, {}});
  return static_cast<size_t>(opened - shelves_.begin());
}

void Atlas::Sweep() {
  std::erase_if(large_, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace plummet::ui
