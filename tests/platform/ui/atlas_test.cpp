#include "platform/ui/paint/atlas.h"

#include <gtest/gtest.h>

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
  // One far shorter would waste a shelf, and there is none left.
  EXPECT_FALSE(atlas.HasRoomFor(*Block({200, 20})));
}

}  // namespace
}  // namespace plummet::ui
