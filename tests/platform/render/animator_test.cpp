/*
 * Plays one clip that stays at its last key and one that loops, advancing simulated frames and
 * comparing the transforms with values worked out by hand.
 */
#include "platform/render/effects/animator.h"

#include "support/scene_test.h"

namespace plummet {
namespace {

using Animating = SceneTest;

TEST_F(Animating, AClipMovesChildrenThroughItsKeysAndStaysOrLoops) {
  SceneObject& chest = MakeNode(R"({"children": [{"name": "lid"}], "components": {"Animator": {"clips": {
      "open": {"tracks": [{"path": "lid", "ease": "Linear", "position": [[0, 0, 1, 0], [1, 0, 3, 0], [2, 4, 3, 0]]}]},
      "pulse": {"loop": true, "tracks": [{"ease": "Linear", "scale": [[0, 1, 1, 1], [1, 3, 3, 3]]}]}}}}})");
  Animator& animator = chest.Get<Animator>();
  const SceneObject& lid = chest.Child("lid");
  animator.Play("open");
  EXPECT_EQ(lid.LocalPosition(), Vec3(0, 1, 0));
  // At sixty steps a second this is 1.5 s, halfway between the keys at 1 and 2 s, hence x = 2.
  Step(90);
  EXPECT_THAT(lid.LocalPosition(), IsNear(Vec3(2, 3, 0), 0.01));
  Step(60);
  EXPECT_EQ(lid.LocalPosition(), Vec3(4, 3, 0));
  EXPECT_FALSE(animator.IsPlaying());

  animator.Play("pulse");
  // 150 steps are 2.5 s of a one-second loop, so the clip is halfway through its third round.
  Step(150);
  EXPECT_THAT(chest.LocalScale(), IsNear(Vec3(2), 0.01));
  EXPECT_THROW(animator.Play("dance"), std::runtime_error);
}

}  // namespace
}  // namespace plummet
