#include "platform/ui/paint/atlas.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "platform/ui/paint/brush.h"
#include "support/engine_test.h"

namespace plummet::ui {
namespace {

using AtlasTest = EngineTest;

std::shared_ptr<Sprite> Block(Int2 size) {
  return std::make_shared<Sprite>(Image(size, {255, 255, 255, 255}));
}

// A sprite a little shorter than a shelf goes beside the others on it, where the sheet would otherwise have
// started over and made everything drawn so far come back.
TEST_F(AtlasTest, ASpriteSharesAShelfOfAboutItsHeight) {
  Atlas atlas;
  std::vector<std::shared_ptr<Sprite>> wide;
  for (auto next = Block({900, 60}); atlas.HasRoomFor(*next); next = Block({900, 60})) {
    atlas.PlaceOf(*next);
    wide.push_back(next);
  }
  ASSERT_GT(wide.size(), 10U);
  const Vec2 first = atlas.PlaceOf(*wide.front()).origin;

  const auto shorter = Block({200, 52});
  EXPECT_TRUE(atlas.HasRoomFor(*shorter));
  atlas.PlaceOf(*shorter);
  EXPECT_EQ(atlas.PlaceOf(*wide.front()).origin, first);
  // One far shorter would waste a shelf, and there is none left: it goes on a taller one rather than start
  // the sheet over.
  const auto far = Block({200, 20});
  EXPECT_FALSE(atlas.HasRoomFor(*far));
  const int edition = atlas.Edition();
  atlas.PlaceOf(*far);
  EXPECT_EQ(atlas.Edition(), edition);
  EXPECT_EQ(atlas.PlaceOf(*wide.front()).origin, first);
}

// A picture made ahead is held packed, and going to graphics memory, on the sheet or alone, leaves it so.
TEST_F(AtlasTest, APackedSpriteStaysPackedWhenItIsPlaced) {
  Atlas atlas;
  for (const Int2 size : {Int2(100, 50), Int2(600, 600)}) {
    const auto sprite = Block(size);
    sprite->Pack();
    const int64_t packed = sprite->HeldBytes();
    atlas.PlaceOf(*sprite);
    EXPECT_EQ(sprite->HeldBytes(), packed) << size.x;
    EXPECT_EQ(sprite->Pixels().At(size / 2), (Pixel{255, 255, 255, 255}));
  }
}

// Texts that change leave sprites behind. Where all of a shelf's are gone, it is used again, and the sheet
// starts over only when the live ones leave no room.
TEST_F(AtlasTest, TheRoomOfSpritesThatAreGoneIsUsedAgainBeforeTheSheetStartsOver) {
  Atlas atlas;
  const int edition = atlas.Edition();
  std::vector<std::shared_ptr<Sprite>> kept;
  std::shared_ptr<Sprite> counter;
  for (int value = 0; value < 5000; ++value) {
    counter = Block({60 + value % 9 * 20, 40});
    atlas.PlaceOf(*counter);
    if (value % 500 == 0) kept.push_back(counter);
  }
  EXPECT_EQ(atlas.Edition(), edition);
  for (const auto& sprite : kept) EXPECT_TRUE(atlas.Holds(*sprite));
}

bool Meet(const Rect& a, const Rect& b) {
  const Vec2 both = Overlap(a, b).size;
  return both.x > 0 && both.y > 0;
}

// Places sprites as frames draw them, and notes where their padded pixels went on the sheet.
struct Placing {
  explicit Placing(Atlas& atlas) : atlas(atlas) {}

  void Draw(const std::shared_ptr<Sprite>& sprite) {
    const Atlas::Place place = atlas.PlaceOf(*sprite);
    sheet = place.textureSize;
    noted[sprite.get()] = {sprite, {place.origin + sprite->Ink().position - 1.0f, sprite->Ink().size + 2.0f}};
  }

  // Those held lie apart on the sheet, and within it.
  void ExpectApart(int step) {
    std::erase_if(noted, [](const auto& entry) { return entry.second.first.expired(); });
    std::vector<Rect> taken;
    for (const auto& [address, entry] : noted) {
      const auto& [sprite, place] = entry;
      if (!atlas.Holds(*sprite.lock())) continue;
      ASSERT_TRUE(place.position.x >= 0 && place.position.y >= 0 && place.End().x <= sheet.x &&
                  place.End().y <= sheet.y)
          << "step " << step;
      for (const Rect& other : taken) ASSERT_FALSE(Meet(place, other)) << "step " << step;
      taken.push_back(place);
    }
  }

  Atlas& atlas;
  Vec2 sheet{0};
  std::map<const Sprite*, std::pair<std::weak_ptr<Sprite>, Rect>> noted;
};

// The pictures of a closed screen stay in their drawings. Those that no frame has drawn of late give their
// room up to the next screen's, and the sheet does not start over; what a frame draws keeps its place.
TEST_F(AtlasTest, PicturesOutOfSightGiveUpTheirRoomAndThoseInSightKeepIt) {
  Atlas atlas;
  Placing placing(atlas);
  const int edition = atlas.Edition();
  std::vector<std::shared_ptr<Sprite>> closed;
  for (int screen = 0; screen < 30; ++screen) {
    // Two shelves of a height of its own: five screens would fill the sheet.
    std::vector<std::shared_ptr<Sprite>> shown;
    for (int i = 0; i < 12; ++i) shown.push_back(Block({150, 60 + screen % 5 * 40}));
    for (int frame = 0; frame < 3; ++frame) {
      for (const auto& sprite : shown) placing.Draw(sprite);
      for (const auto& sprite : shown) ASSERT_TRUE(atlas.Holds(*sprite)) << "screen " << screen;
      engine->Frame();
    }
    // The frame that draws it last is not the one before the next screen's first.
    engine->Frame();
    closed.insert(closed.end(), shown.begin(), shown.end());
    placing.ExpectApart(screen);
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(atlas.Edition(), edition);
}

// However the room is taken back, no sprite is placed over a live one, nor off the sheet. Generated texts and
// pictures, most of which go soon while a few stay long.
TEST_F(AtlasTest, NoSpriteIsPlacedOverALiveOne) {
  Atlas atlas;
  Placing placing(atlas);
  std::mt19937 random(7);
  const auto between = [&](int least, int most) {
    return std::uniform_int_distribution(least, most)(random);
  };
  std::vector<std::shared_ptr<Sprite>> live;
  for (int i = 0; i < 3000; ++i) {
    const bool text = between(0, 3) > 0;
    auto sprite =
        Block(text ? Int2(between(40, 300), between(20, 60)) : Int2(between(10, 290), between(10, 300)));
    placing.Draw(sprite);
    live.push_back(std::move(sprite));
    while (live.size() > 40) live.erase(live.begin() + between(0, 39));
    // Frames go by, each drawing some of what lives.
    if (i % 10 == 0) {
      engine->Frame();
      for (int drawn = 0; drawn < 5; ++drawn)
        placing.Draw(live[between(0, static_cast<int>(live.size()) - 1)]);
    }
    placing.ExpectApart(i);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace plummet::ui
