/*
 * Exercises rays, triggers, pushes, collisions, overlaps and picking on small scenes built from
 * JSON components. A Witness added to an object records the events it receives, and Step or Run
 * moves the simulation on before the records are compared. The expected positions and velocities
 * follow from the shapes' sizes, a step of 1/60 second and the crate's mass of 2.
 */
#include "platform/physics/physics.h"

#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/scene/model_stage.h"
#include "support/scene_test.h"

namespace plummet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec3 kDown{0, -1, 0};
// With "scaled" false the radius stays 0.6 whatever the object's scale.
constexpr auto kBall =
    R"("Collider": {"shape": "sphere", "radius": 0.6, "isTrigger": true, "scaled": false})";
// One unit thick and centred half a unit down, so its top is at y = 0.
constexpr auto kFloor = R"("Collider": {"shape": "box", "size": [40, 1, 40], "center": [0, -0.5, 0]})";
constexpr auto kCrate =
    R"("MeshRenderer": {"mesh": {"shape": "box"}}, "Collider": {}, "RigidBody": {"mass": 2})";

struct Witness : Component {
  void OnTrigger(Collider& other) override {
    seen.push_back(other.Object().name);
    // Called after the name is recorded, because it may destroy either object.
    if (then) then(other);
  }
  void OnCollision(const Collision& collision) override { collisions.push_back(collision); }
  void OnPress() override { seen.emplace_back("press"); }
  void OnDrag() override { seen.emplace_back("drag"); }
  void OnRelease() override { seen.emplace_back("release"); }

  std::function<void(Collider&)> then;
  std::vector<std::string> seen;
  std::vector<Collision> collisions;
};

class Bodies : public SceneTest {
 protected:
  // Its top is at y = 0.25, and its pieces are named by their number.
  SceneObject& Ring(int count, const std::string& outline = "polygon") {
    SceneObject& ring = Make("");
    for (int i = 0; i < count; ++i) {
      SceneObject& piece =
          Make(R"("Collider": {"mesh": {"shape": "piece", "radius": 4, "height": 0.5, "bevel": 0.1,
          "bulge": 1, "outline": ")" +
                   outline + R"(", "count": )" + std::to_string(count) + "}}",
               Vec3(0), &ring);
      piece.name = std::to_string(i);
      // Piece i is centred on i parts of the full turn: with 8 pieces, piece 2 is at 90 degrees.
      piece.SetLocalEuler({0, 360.0f * float(i) / float(count), 0});
    }
    return ring;
  }
};

TEST_F(Bodies, ARayFindsThePieceBelowAtEveryAngleOfEveryRing) {
  const std::pair<int, const char*> rings[] = {{3, "polygon"}, {10, "polygon"}, {8, "circle"}, {8, "flower"}};
  for (const auto& [count, outline] : rings) {
    SceneObject& ring = Ring(count, outline);
    ring.SetPosition({0, 150, 0});
    for (int degrees = 0; degrees < 360; ++degrees) {
      // Turning the ring back by this angle brings the piece that was there under the ray.
      ring.SetEuler({0, -degrees, 0});
      const auto hit = Physics::Raycast({{0, 153, 3}, kDown});
      ASSERT_TRUE(hit) << outline << count << " at " << degrees;
      // Accepts 150.15 to 150.25: the flat top, or a point on the bevel, which is at most 0.1
      // lower.
      EXPECT_NEAR(hit->point.y, 150.2f, 0.051f);
      // The position counted in pieces. With 8 of them, 350 degrees gives 7.78, which rounds to 8
      // and wraps to piece 0.
      const float place = float(degrees * count) / 360;
      if (std::abs(place - std::round(place)) > 0.49f) continue;  // a seam belongs to either piece
      EXPECT_EQ(hit->collider->Object().name, std::to_string(std::lround(place) % count));
    }
    ring.Destroy();
  }
}

TEST_F(Bodies, ARayTakesTheNearestColliderThatItMayHit) {
  Collider& floor = Make(kFloor).Get<Collider>();
  Collider& ball = Make(kBall, {0, 5, 0}).Get<Collider>();
  // This ball would be nearer, but it is on a model stage, and rays in the world must pass it by.
  Make(kBall, {0, 8, 0}, &CreateModelStage());
  const auto hitFrom = [](float y, RayFilter filter = {}) {
    // The direction is deliberately not of unit length: distances are still measured in world
    // units.
    const auto hit = Physics::Raycast({{0, y, 0}, kDown * 3.0f}, filter);
    return hit ? hit->collider.Get() : nullptr;
  };
  EXPECT_EQ(hitFrom(10), &ball);
  // A ray that starts inside a collider does not hit it. From 5.3 it begins within the ball and
  // reaches the floor.
  EXPECT_EQ(hitFrom(5.3f), &floor);
  EXPECT_EQ(hitFrom(-0.5f), nullptr);
  EXPECT_EQ(hitFrom(10, {.skip = &ball}), &floor);
  // The ball's top is at 5.6, which is 4.4 away and just beyond the limit.
  EXPECT_EQ(hitFrom(10, {.maxDistance = 4.3f}), nullptr);
  ball.Object().layer = 3;
  EXPECT_EQ(hitFrom(10, {.layerMask = 1}), &floor);
  ball.SetEnabled(false);
  // Scaled, the floor spans -4 to 0, and turned over it spans 0 to 4. From a height of 10 the
  // distance is 6.
  floor.Object().SetLocalScale({1, 4, 1});
  floor.Object().SetEuler({180, 0, 0});
  const auto hit = Physics::Raycast({{0, 10, 0}, kDown});
  EXPECT_NEAR(hit->distance, 6, 1e-3);
  EXPECT_THAT(hit->normal, IsNear(-kDown, 1e-4));
}

TEST_F(Bodies, ATriggerReportsOnlyTheBeginningOfARealContact) {
  SceneObject& ring = Ring(4);
  SceneObject& ball = Make(kBall);
  ball.name = "ball";
  ball.SetLocalScale({3, 3, 3});
  auto &own = ball.Add<Witness>(), &piece = ring.Child("0").Add<Witness>();
  const auto moveTo = [&](Vec3 position) {
    ball.SetPosition(position);
    Step(3);
    return std::exchange(own.seen, {});
  };
  // The ring's top at 0.25 plus the radius of 0.6 puts first contact at 0.85, between this height
  // and the next. A radius scaled by 3 would touch here already.
  EXPECT_THAT(moveTo({0, 0.87f, 3}), IsEmpty());
  EXPECT_THAT(moveTo({0, 0.83f, 3}), ElementsAre("0"));
  // Still touching the same piece, so nothing new is reported.
  EXPECT_THAT(moveTo({0, 0, 3}), IsEmpty());
  EXPECT_THAT(moveTo({2.5f, 0, 5}), IsEmpty());  // inside the piece's bounds, beside the piece
  // This point lies on the seam at 45 degrees, where the ball touches both pieces. Piece 0 is
  // reported again because the previous move had ended its contact.
  EXPECT_THAT(moveTo({2, 0.5f, 2}), ElementsAre("0", "1"));
  EXPECT_THAT(piece.seen, ElementsAre("ball", "ball"));

  ball.layer = 9;
  Physics::Get().SetLayersCollide(0, 9, false);
  EXPECT_THAT(moveTo({0, 0, -3}), IsEmpty());
}

TEST_F(Bodies, AContactMayDestroyEitherSideAndSoCancelsTheNext) {
  const Handle<SceneObject> ring = Ring(4), ball = Make(kBall, {2, 0.5f, 2});
  Witness& witness = ball->Add<Witness>();
  // The ball touches pieces 0 and 1 at once. The first contact destroys the whole ring, so the
  // second must not be delivered.
  witness.then = [](Collider& piece) { piece.Object().Parent()->Destroy(); };
  Step();
  EXPECT_FALSE(ring);
  EXPECT_THAT(witness.seen, ElementsAre("0"));

  Ring(4);
  witness.then = [ball](Collider&) { ball->Destroy(); };
  Step(2);
  EXPECT_FALSE(ball);
}

TEST_F(Bodies, PushesChangeTheVelocityOfDynamicBodiesOnly) {
  const std::pair<std::function<void(RigidBody&)>, Vec3> cases[] = {
      {[](RigidBody& body) {
         // An impulse is divided by the mass: 30 / 2 = 15 and 5 / 2 = 2.5.
         body.AddImpulse({30, 5, 0});
       },
       {15, 2.5f, 0}},
      {[](RigidBody& body) {
         // Acts for a single step and ignores the mass: -60 / 60 = -1.
         body.AddAcceleration({0, -60, 0});
       },
       {0, -1, 0}},
      {[](RigidBody& body) {
         // The force fades with distance: 240 * (1 - 100 / 400) = 180. Divided by the mass and by
         // 60 steps a second, that gives 1.5.
         body.AddExplosionForce(240, {0, -100, 0}, 400);
       },
       {0, 1.5f, 0}},
      {[](RigidBody& body) {
         // The body is 100 away and the radius is 50, so nothing reaches it.
         body.AddExplosionForce(240, {0, -100, 0}, 50);
       },
       {0, 0, 0}},
  };
  enum Kind { kSolid, kFlying, kKinematic };
  for (const auto& [push, velocity] : cases) {
    for (const Kind kind : {kSolid, kFlying, kKinematic}) {
      SceneObject& crate = Make(kCrate);
      RigidBody& body = crate.Get<RigidBody>();
      body.useGravity = false;
      body.isKinematic = kind == kKinematic;
      crate.Get<Collider>().SetEnabled(kind != kFlying);
      push(body);
      // Sixty steps are one second, so without gravity the distance covered equals the velocity.
      Step(60);
      EXPECT_THAT(crate.Position(), IsNear(kind == kKinematic ? Vec3(0) : velocity, 0.01)) << kind;
      crate.Destroy();
    }
  }
}

TEST_F(Bodies, ACrateLandsSleepsAndFallsAgainWhenTheFloorGoes) {
  SceneObject &floor = Make(kFloor), &crate = Make(kCrate, {0, 3, 0}), &ghost = Make(kCrate, {5, 3, 0});
  ghost.layer = 9;
  // The ghost is the control: it falls past the floor freely while the crate lands.
  Physics::Get().SetLayersCollide(9, 0, false);
  const auto &landed = crate.Add<Witness>().collisions, &struck = floor.Add<Witness>().collisions;

  Physics::Get().simulating = false;
  Run(1);
  EXPECT_EQ(crate.Position().y, 3);
  Physics::Get().simulating = true;
  Run(5);
  EXPECT_NEAR(crate.Position().y, 0.5f, 0.05f);
  EXPECT_TRUE(crate.Get<RigidBody>().IsSleeping());
  EXPECT_NEAR(ghost.Position().y, 3 - 9.81f * 25 / 2, 1);
  ASSERT_THAT(landed, testing::Not(IsEmpty()));
  // Five seconds are 300 steps, so a resting contact is not reported anew on each of them.
  EXPECT_LE(landed.size(), 4u);
  EXPECT_EQ(landed[0].other.Get(), floor.Find<Collider>());
  EXPECT_GT(landed[0].impulse.y, 1);
  EXPECT_EQ(struck.at(0).impulse, -landed[0].impulse);
  EXPECT_NEAR(landed[0].contacts.at(0).point.y, 0, 0.2f);

  // The crate is asleep and must be woken by the loss of its support. The reference struck points
  // into the floor's witness and is not read after this.
  floor.Destroy();
  Run(1);
  EXPECT_LT(crate.Position().y, -3);
}

TEST_F(Bodies, AHeapFallsTheSameWayEveryRun) {
  const auto tumble = [&] {
    // Both runs start from a fresh engine, so nothing left by the first can affect the second.
    KillAndRestart();
    Make(kFloor);
    std::vector<SceneObject*> crates;
    for (int i = 0; i < 8; ++i)
      crates.push_back(&Make(kCrate, {0.3f * float(i), 1 + 1.2f * float(i), 0.1f * float(i)}));
    // Hurling the top crate down makes the collisions violent, where a difference in their order
    // would soon show. The places are compared exactly, without a tolerance.
    crates.back()->Get<RigidBody>().velocity = {0, -200, 0};
    Run(3);
    std::vector<Vec3> places;
    for (SceneObject* crate : crates) places.push_back(crate->Position());
    return places;
  };
  const auto first = tumble();
  EXPECT_EQ(first, tumble());
}

TEST_F(Bodies, AnOverlapFindsWhatTheSphereTouches) {
  SceneObject &near = Make(kCrate, {2, 0, 0}), &diagonal = Make(kCrate, {2, 2, 2});
  // The near crate begins 1.5 from the centre. The closest corner of the diagonal one is at 1.5 on
  // every axis, about 2.6 away.
  EXPECT_THAT(Physics::OverlapSphere(Vec3(0), 2), ElementsAre(near.Find<Collider>()));
  EXPECT_THAT(Physics::OverlapSphere(Vec3(0), 1000),
              ElementsAre(near.Find<Collider>(), diagonal.Find<Collider>()));
}

TEST_F(Bodies, TheFingerPicksTheColliderUnderIt) {
  const Camera& camera = Make(R"("Camera": {})", {0, 0, -10}).Get<Camera>();
  SceneObject& chest = Make(R"("Collider": {"shape": "box"})", {1, 2, 0});
  // The ball lies on the same line of sight at twice the distance, so the chest in front must take
  // the press alone.
  const auto &near = chest.Add<Witness>().seen, &behind = Make(kBall, {2, 4, 10}).Add<Witness>().seen;
  // The chest's mirror image across x = 0: a picking ray flipped sideways would hit it.
  TapAt(camera.WorldToScreen({-1, 2, 0}));
  EXPECT_THAT(near, IsEmpty());
  Press(camera.WorldToScreen(chest.Position()));
  Drag({5, 5});
  Release();
  Step();
  EXPECT_THAT(near, ElementsAre("press", "drag", "drag", "release"));
  EXPECT_THAT(behind, IsEmpty());
}

}  // namespace
}  // namespace plummet
