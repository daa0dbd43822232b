/*
 * Checks that packing a sprite loses nothing and saves room. Pictures builds images with short,
 * long and mixed runs of equal pixels, from a fixed seed so that a failure can be repeated. One
 * test compares a packed sprite with a plain one of the same image, and the other packs a large
 * drawn ring and measures what it holds.
 */
#include "platform/ui/paint/sprite.h"

#include <gmock/gmock.h>

#include <random>

namespace plummet::ui {
namespace {

struct Picture {
  const char* name;
  Image image;
};

// Fills the image in row order, cycling through the run lengths with a new random colour for each
// run, and cuts the last run at the image's end. The list must not be empty and needs a length
// above zero, or the loop would never end.
Image Striped(Int2 size, const std::vector<int>& runs, std::mt19937& random) {
  Image image(size);
  size_t at = 0;
  for (size_t run = 0; at < image.pixels.size(); ++run) {
    const Pixel pixel{static_cast<uint8_t>(random()), static_cast<uint8_t>(random()),
                      static_cast<uint8_t>(random()), static_cast<uint8_t>(random() % 2 ? 255 : random())};
    for (int i = 0; i < runs[run % runs.size()] && at < image.pixels.size(); ++i) image.pixels[at++] = pixel;
  }
  return image;
}

// What a drawn picture is like: clear corners, flat rings, and a gradient down its middle.
Image Ring(int side) {
  Image image({side, side});
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Distance of the pixel's centre from the image's, scaled so that 1 is the edge. With side
      // 120, the corner pixel gives about 1.4 and is skipped.
      const float reach = glm::distance(Vec2(x, y) + 0.5f, Vec2(side) / 2.0f) / (side / 2.0f);
      if (reach > 1) continue;
      const auto shade = static_cast<uint8_t>(255 * y / side);
      image.At({x, y}) = reach > 0.8f ? Pixel{200, 40, 90, 255} : Pixel{shade, shade, 40, 255};
    }
  }
  return image;
}

std::vector<Picture> Pictures() {
  std::mt19937 random(7);
  std::vector<Picture> pictures{{"one pixel", Striped({1, 1}, {1}, random)},
                                {"one colour", Image({33, 17}, {9, 8, 7, 255})},
                                {"clear", Image({64, 64})},
                                {"every pixel differs", Striped({31, 9}, {1}, random)},
                                {"pairs, just too short to repeat", Striped({30, 7}, {2}, random)},
                                {"threes, just long enough", Striped({30, 7}, {3}, random)},
                                {"runs across rows", Striped({5, 40}, {1, 7, 2, 13, 3}, random)},
                                {"a drawn ring", Ring(120)}};
  // And runs of every mix of lengths, with the same colour at times on both sides of a short one.
  for (int drawn = 0; drawn < 60; ++drawn) {
    std::vector<int> runs(1 + random() % 6);
    // Every third image has runs of 1 to 3 pixels, around the length where repeating begins; the
    // others go up to 70.
    for (int& run : runs) run = 1 + static_cast<int>(random() % (drawn % 3 == 0 ? 3 : 70));
    Image image =
        Striped({1 + static_cast<int>(random() % 90), 1 + static_cast<int>(random() % 90)}, runs, random);
    for (Pixel& pixel : image.pixels) {
      if (random() % 5 == 0) pixel = image.pixels.front();
    }
    pictures.push_back({"drawn", std::move(image)});
  }
  return pictures;
}

TEST(Sprites, PackedPixelsComeBackAsTheyWere) {
  for (const Picture& picture : Pictures()) {
    Sprite plain(picture.image);
    Sprite packed(picture.image);
    packed.Pack();
    const auto raw = static_cast<int64_t>(sizeof(Pixel) * picture.image.pixels.size());
    // At worst a count for every span of pixels that do not repeat.
    EXPECT_LE(packed.HeldBytes(), raw + raw / 2 + 4) << picture.name;
    EXPECT_EQ(packed.Size(), plain.Size()) << picture.name;
    EXPECT_EQ(packed.Ink().position, plain.Ink().position) << picture.name;
    EXPECT_EQ(packed.Grayed().Pixels().pixels, plain.Grayed().Pixels().pixels) << picture.name;
    // Must come after the other checks: asking for the pixels unpacks the sprite for good, and it
    // then holds its full size again.
    EXPECT_EQ(packed.Pixels().pixels, picture.image.pixels) << picture.name;
    EXPECT_EQ(packed.HeldBytes(), raw) << picture.name;
  }
}

TEST(Sprites, ADrawnPictureIsHeldInAFractionOfItsPixels) {
  Sprite ring(Ring(490));
  const int64_t raw = ring.HeldBytes();
  ring.Pack();
  // A row of the ring has at most five flat stretches: clear, rim, shade, rim, clear.
  EXPECT_LT(ring.HeldBytes(), raw / 8);
}

}  // namespace
}  // namespace plummet::ui
