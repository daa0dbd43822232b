/*
 * Keeps a picture's pixels either plain or packed into runs, and measures on construction what
 * lets a painter skip work: the box of its ink, whether it is opaque, and whether the part between
 * its slices is a plain gradient. While the pixels are packed, image_ still holds the size, which
 * tells how large a buffer to unpack into. Pixels() unpacks for good, while LendPixels() leaves
 * the packed form in place. The gray and inverse variants are sprites of their own, made from
 * these pixels and kept.
 */
#include "platform/ui/paint/sprite.h"

#include <algorithm>
#include <bit>

namespace plummet::ui {
namespace {

// Of 255: what the eye cannot tell from a true gradient.
constexpr float kTolerance = 2.5f;

Vec4 ToVec4(Pixel pixel) { return {pixel.r, pixel.g, pixel.b, pixel.a}; }
Color ToColor(Vec4 bytes) { return {bytes.x / 255, bytes.y / 255, bytes.z / 255, bytes.w / 255}; }

// Packed pixels are a series of spans, each a word that counts its pixels and then its pixels: one, repeated,
// when the count has this bit, or else each of them.
constexpr uint32_t kRepeated = 1u << 31;
// A shorter repetition costs as much as it saves.
constexpr size_t kShortestRepeat = 3;

// Seven pixels AAAAABC become five words: kRepeated | 5, A, 2, B, C. Short repetitions join the
// open span of unrepeated pixels, whose count is rewritten after each addition.
std::vector<uint32_t> PackRuns(const std::vector<Pixel>& pixels) {
  std::vector<uint32_t> packed;
  size_t unrepeated = 0;  // where the count of the span of unrepeated pixels that is being written stands
  const auto word = [&](size_t i) { return std::bit_cast<uint32_t>(pixels[i]); };
  for (size_t i = 0; i < pixels.size();) {
    size_t end = i + 1;
    while (end < pixels.size() && pixels[end] == pixels[i]) ++end;
    if (end - i >= kShortestRepeat) {
      packed.insert(packed.end(), {kRepeated | static_cast<uint32_t>(end - i), word(i)});
      unrepeated = packed.size();
    } else {
      // Equality means that no such span is open, as at the start or right after a repeated one,
      // so a place for its count goes in first.
      if (unrepeated == packed.size()) packed.push_back(0);
      for (; i < end; ++i) packed.push_back(word(i));
      packed[unrepeated] = static_cast<uint32_t>(packed.size() - unrepeated - 1);
    }
    i = end;
  }
  packed.shrink_to_fit();
  return packed;
}

// `pixels` must already have its full size, since the runs alone decide how much is written.
void UnpackRuns(const std::vector<uint32_t>& packed, std::vector<Pixel>& pixels) {
  Pixel* to = pixels.data();
  for (auto from = packed.begin(); from != packed.end();) {
    const uint32_t head = *from++;
    const uint32_t count = head & ~kRepeated;
    if (head & kRepeated) {
      to = std::fill_n(to, count, std::bit_cast<Pixel>(*from++));
    } else {
      to = std::transform(from, from + count, to, [](uint32_t word) { return std::bit_cast<Pixel>(word); });
      from += count;
    }
  }
}

}  // namespace

Vec3 GrayOf(Vec3 color) { return Vec3(glm::dot(color, Vec3(0.3f, 0.59f, 0.11f))); }

Sprite::Sprite(Image image, Vec4 slice) : image_(std::move(image)), slice_(slice) {
  FindInk();
  if (IsSliced()) FindPlainMiddle();
}

const Image& Sprite::Pixels() const {
  if (!packed_.empty()) {
    image_.pixels.resize(static_cast<size_t>(image_.size.x) * static_cast<size_t>(image_.size.y));
    UnpackRuns(packed_, image_.pixels);
    // A fresh vector gives the memory back; clear() would keep the capacity, which HeldBytes
    // counts.
    packed_ = std::vector<uint32_t>();
  }
  return image_;
}

void Sprite::LendPixels(const std::function<void(const Image&)>& use) const {
  if (packed_.empty()) return use(image_);
  Image unpacked(image_.size);
  UnpackRuns(packed_, unpacked.pixels);
  use(unpacked);
}

void Sprite::Pack() {
  // This also covers a sprite that is already packed: packing again would replace its runs with
  // none and lose the picture.
  if (image_.pixels.empty()) return;
  packed_ = PackRuns(image_.pixels);
  image_.pixels = std::vector<Pixel>();
}

int64_t Sprite::HeldBytes() const {
  return static_cast<int64_t>(sizeof(uint32_t) * packed_.capacity() +
                              sizeof(Pixel) * image_.pixels.capacity());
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
  // All is clear, so ink_ and opaque_ stay as they began.
  if (most.x == 0) return;
  // One clear pixel stays, for the filter to fade into.
  least = glm::max(least - 1, Int2(0));
  // Ink in columns 3 to 5 of 10 gives a least of 3 and a most of 6, and so a box that starts at 2
  // and is 5 wide.
  ink_ = {least, glm::min(most + 1, image_.size) - least};
  opaque_ = std::ranges::all_of(image_.pixels, [](Pixel pixel) { return pixel.a == 255; });
}

void Sprite::FindPlainMiddle() {
  const Int2 first(slice_.x, slice_.y);
  // The last pixel that still belongs to the middle: 20 pixels with slices of 6 leave 6 to 13.
  const Int2 last = image_.size - Int2(slice_.z, slice_.w) - 1;
  if (last.x < first.x || last.y < first.y) return;
  const Vec4 top = ToVec4(image_.At(first)), bottom = ToVec4(image_.At(last));
  for (int y = first.y; y <= last.y; ++y) {
    const Pixel* row = &image_.At({0, y});
    const Vec4 expected =
        glm::mix(top, bottom, static_cast<float>(y - first.y) / std::max(last.y - first.y, 1));
    if (glm::distance(ToVec4(row[first.x]), expected) > kTolerance) return;
    // Compares the row with itself shifted by one pixel, so the whole row must equal its first
    // pixel, which was just held against the gradient.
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
  // Only alpha counts: 55 becomes 200 in all four channels, which is premultiplied white.
  return Variant(inverse_, [](Pixel pixel) {
    const auto rest = static_cast<uint8_t>(255 - pixel.a);
    return Pixel{rest, rest, rest, rest};
  });
}

// Changes a copy, so this sprite keeps its colours, though Pixels() leaves it unpacked.
Sprite& Sprite::Variant(std::shared_ptr<Sprite>& kept, Pixel (*change)(Pixel)) {
  if (!kept) {
    Image image = Pixels();
    std::ranges::transform(image.pixels, image.pixels.begin(), change);
    kept = std::make_shared<Sprite>(std::move(image), slice_);
  }
  return *kept;
}

}  // namespace plummet::ui
