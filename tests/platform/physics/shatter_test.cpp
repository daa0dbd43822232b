/*
 * Cuts meshes made from recipes into convex shards and checks that no volume is lost, that cut
 * faces are filled as asked and that the scheduler spreads the work over frames. Split returns two
 * hulls, first the one on the side the normal points to, and either may be empty. The volume
 * serves as the main check, since a missing face or a lost shard changes it.
 */
#include <numbers>

#include "platform/core/data/record.h"
#include "platform/core/numbers/random.h"
#include "platform/physics/shatter/convex_hull.h"
#include "platform/physics/shatter/shatter_scheduler.h"
#include "platform/render/mesh/mesh_recipe.h"
#include "support/scene_test.h"

namespace plummet {
namespace {

using Shattering = SceneTest;
constexpr float kPi = std::numbers::pi_v<float>;

SharedMesh MeshOf(std::string_view recipe) { return Record::Parse<MeshRecipe>(recipe).Make(); }

TEST_F(Shattering, ShapesAreClosedAndKeepTheirVolumeThroughAnyCuts) {
  // The volumes are those of the ideal shapes, near enough for facets and bevels to fit in the 4
  // percent allowed. The lid is half an elliptic cylinder, 3 * pi / 2, and the circle's piece an
  // eighth of a disc, pi * 16 * 0.5 / 8 = pi.
  const std::pair<const char*, float> cases[] = {
      {R"({"shape": "box", "size": [1, 2, 3]})", 6},
      {R"({"shape": "box", "size": [2, 2, 2], "bevel": 0.1})", 7.92f},
      {R"({"shape": "sphere", "radius": 1})", 4 * kPi / 3},
      {R"({"shape": "cylinder", "radius": 1, "height": 2, "bevel": 0.05})", 2 * kPi},
      {R"({"shape": "lid", "size": [3, 1, 2]})", 1.5f * kPi},
      {R"({"shape": "piece", "count": 4, "radius": 4, "height": 0.5, "bevel": 0.1})", 7.92f},
      {R"({"shape": "piece", "count": 3, "radius": 4, "height": 0.5, "corner": 0.3})", 13.39f},
      {R"({"shape": "piece", "outline": "circle", "radius": 4, "height": 0.5, "bevel": 0.05})", kPi},
      {R"({"shape": "piece", "outline": "flower", "radius": 4, "bulge": 1, "bevel": 0.1})", 8.4f},
  };
  // A fixed seed repeats the same cuts on every run.
  Random random(7);
  for (const auto& [recipe, volume] : cases) {
    SCOPED_TRACE(recipe);
    const SharedMesh whole = MeshOf(recipe);
    EXPECT_NEAR(whole->Volume(), volume, volume * 0.04f);
    for (int trial = 0; trial < 10; ++trial) {
      std::vector hulls{ConvexHull(whole)};
      for (int cut = 0; cut < 4; ++cut) {
        // Trial 0 cuts along x, y, z and then z again. The last plane runs along faces that were
        // just cut, so it must add no shards and lose none.
        const Vec3 normal = trial == 0 ? Vec3(cut == 0, cut == 1, cut >= 2) : random.UnitVector();
        // The exchange hands over the old hulls and leaves the list empty for their halves.
        for (const ConvexHull& hull : std::exchange(hulls, {})) {
          for (const auto& half : hull.Split(whole->LocalBounds().Center(), normal, true, UvMapper())) {
            if (!half.IsEmpty()) hulls.push_back(half);
          }
        }
      }
      // Three independent planes through an inner point already make 8 parts.
      EXPECT_GE(hulls.size(), 8u);
      float sum = 0;
      for (const ConvexHull& hull : hulls) {
        // Seen from afar, the volume comes out right only if the shard has no hole.
        Geometry distant;
        distant.Append({hull.GetMesh()->Vertices(), hull.GetMesh()->Indices()}, Mat4(1));
        for (Vertex& vertex : distant.vertices) vertex.position += Vec3(3, 5, 7);
        EXPECT_NEAR(Mesh(distant).Volume(), hull.GetMesh()->Volume(), 2e-3);
        sum += hull.GetMesh()->Volume();
      }
      EXPECT_NEAR(sum, whole->Volume(), 2e-3);
    }
  }
}

TEST_F(Shattering, ACutIsFilledFromTheMappersAreaAndAMissChangesNothing) {
  const ConvexHull cube(MeshOf(R"({"shape": "box", "size": [2, 2, 2]})"));
  UvMapper mapper;
  mapper.area = {{2, 2}, {1, 1}};
  // The cube's own face with this normal goes to the other half, so in the first half only the cut
  // has it.
  const auto onCut = [](const Vertex& vertex) { return vertex.normal == Vec3(-1, 0, 0); };

  const auto [before, behind] = cube.Split({0.5f, 0, 0}, {1, 0, 0}, true, mapper);
  // The cube spans -1 to 1, so the cut leaves 0.5 * 2 * 2 = 2 in front and 1.5 * 2 * 2 = 6 behind.
  EXPECT_NEAR(before.GetMesh()->Volume(), 2, 1e-4);
  EXPECT_NEAR(behind.GetMesh()->Volume(), 6, 1e-4);
  // The mapper's area begins at 2, above the coordinates of the cube's own faces, so these mark
  // the filled cut.
  for (const Vertex& vertex : before.GetMesh()->Vertices()) EXPECT_EQ(vertex.uv.x >= 2, onCut(vertex));
  EXPECT_TRUE(std::ranges::none_of(
      cube.Split({0.5f, 0, 0}, {1, 0, 0}, false, mapper)[0].GetMesh()->Vertices(), onCut));

  // The plane only touches the face at x = 1. The hull behind it keeps the very same mesh, not a
  // copy.
  const auto grazed = cube.Split({1, 0, 0}, {1, 0, 0}, true, mapper);
  EXPECT_TRUE(grazed[0].IsEmpty());
  EXPECT_EQ(grazed[1].GetMesh(), cube.GetMesh());
}

TEST_F(Shattering, TheSchedulerShattersOneLivingObjectAFrame) {
  struct Fragile : Component {
    void OnMessage(std::string_view name, const std::any& point) override {
      if (name == "Shatter") Object().SetPosition(std::any_cast<Vec3>(point));
    }
  };
  auto& scheduler = Make(R"("ShatterScheduler": {})").Get<ShatterScheduler>();
  SceneObject &gone = Make(""), &first = Make(""), &second = Make("");
  for (SceneObject* object : {&gone, &first, &second})
    scheduler.AddTask(object->Add<Fragile>().Object(), Vec3(1));
  // The task of a destroyed object is dropped without using up a frame, so the first living one is
  // served by the next step.
  gone.Destroy();
  Step();
  EXPECT_EQ(first.Position(), Vec3(1));
  EXPECT_EQ(second.Position(), Vec3(0));
  Step();
  EXPECT_EQ(second.Position(), Vec3(1));
}

}  // namespace
}  // namespace plummet
