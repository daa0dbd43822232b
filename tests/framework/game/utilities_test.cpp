/*
 * Checks the helper functions at the inputs where their results change: timers that lose their
 * owner, numbers at a boundary, unreadable text. The last test needs a tagged camera and a
 * collider in the scene before it can turn points into UI positions and back into objects.
 */
#include "framework/game/systems/sys_manager.h"
#include "framework/game/utilities/game_utilities.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "support/engine_test.h"

namespace plummet {
namespace {

using Utilities = EngineTest;

TEST_F(Utilities, AWaitEndsWithTheHostOrWithItsOwner) {
  SysManager::InitSys();
  std::string calls;
  SceneObject& owner = SceneObject::Create("owner");
  GameUtlis::Waits(1, [&] { calls += "free"; });
  GameUtlis::Waits(owner, 1, [&] { calls += "owned"; });
  GameUtlis::Waits(2, [&] { calls += "late"; });
  // The owned wait goes with its owner. At 1.1 s the free one has fired; then the host goes, so
  // the wait due at 2 s stays silent though time runs on to 3.1 s.
  owner.Destroy();
  Run(0.9);
  EXPECT_EQ(calls, "");
  Run(0.2);
  SysManager::SysGame().Destroy();
  Run(2);
  EXPECT_EQ(calls, "free");
}

TEST_F(Utilities, SumsAtTheirBoundaries) {
  for (const auto& [value, rounded] :
       std::map<double, int>{{2.5, 2}, {2.51, 3}, {-2.9, -2}, {1e30, INT_MAX}}) {
    EXPECT_EQ(GameUtlis::Round(value), rounded);
  }
  // The number restarts at 2 with each suffix: 12 - 10 for K, 22 - 20 for B, 32 - 30 for M. M has
  // no upper end here: 50 - 30 = 20.
  for (const auto& [exponent, text] :
       std::map<int, std::string>{{11, "11"}, {12, "2K"}, {21, "11K"}, {22, "2B"}, {32, "2M"}, {50, "20M"}}) {
    EXPECT_EQ(std::to_string(GameUtlis::GetArrayId(exponent)) + GameUtlis::GetSuffix(exponent), text);
  }
  EXPECT_EQ(GameUtlis::ExpToLog(1023), 9);
  EXPECT_FLOAT_EQ(GameUtlis::Angle({1, 1, 0}, {1, 0, 0}), 270);
  // Halfway along the quadratic curve lies 0.25 * start + 0.5 * control + 0.25 * end = (1, 2, 0).
  // The start itself is left out.
  EXPECT_THAT(GameUtlis::Path({0, 0, 0}, {0, 4, 0}, {4, 0, 0}, 2),
              testing::ElementsAre(Vec3(1, 2, 0), Vec3(4, 0, 0)));
}

TEST_F(Utilities, Texts) {
  EXPECT_EQ(GameUtlis::ChangeColor(GameUtlis::ChangeColor("#ff8001")), "FF8001FF");
  EXPECT_EQ(GameUtlis::ChangeColor("no colour"), kClear);
  EXPECT_EQ(GameUtlis::ArrayToString(std::vector{1.5, 2.0}), "1.5,2");
  EXPECT_THAT(GameUtlis::GetGUID(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

TEST_F(Utilities, PointsPassBetweenTheSceneAndTheUi) {
  SceneObject& eye = SceneObject::Create("eye");
  eye.tag = "MainCamera";
  eye.Add<Camera>().fieldOfView = 90;
  // At depth 10 a view of 90 degrees reaches 10 above its axis, so a height of 5 lies halfway
  // between the centre and the top edge.
  EXPECT_LT(glm::distance(GameUtlis::WorldToUI({0, 5, 10}), Vec2(540, 480)), 0.01f);

  SceneObject& ball = SceneObject::Create("ball");
  ball.SetPosition({0, 5, 10});
  ball.Add<Collider>().shape = Collider::Shape::Sphere;
  Press({270, 240});
  EXPECT_EQ(GameUtlis::GetRayTarget(), &ball);
  EXPECT_FALSE(GameUtlis::ClickUI());
}

}  // namespace
}  // namespace plummet
