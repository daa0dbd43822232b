/*
 * Draws small scenes into a 120 by 200 display, reads the pixels back and compares colours at
 * chosen points of the world. The fixture sets up one camera; a test places objects, calls Shoot
 * to refresh the stored picture, then asks ColorAt, which projects a world point through that
 * camera into the picture. Anything changed after Shoot stays unseen until the next one. Some
 * tests go beyond colours and count renderer threads, visibility callbacks or loading errors.
 */
#include <sched.h>

#include <filesystem>
#include <fstream>

#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/effects/particle_emitter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/scene_drawing.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/model_stage.h"
#include "platform/storage/files.h"
#include "support/scene_test.h"

namespace plummet {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Vec3 kNothing{0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};
constexpr auto kRedOverBlue =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">
  <rect width="40" height="10" fill="#f00"/><rect y="10" width="40" height="10" fill="#00f"/></svg>)";

class Drawing : public SceneTest {
 protected:
  // The constructor runs before SetUp, so the size is already in the options when SceneTest::SetUp
  // runs.
  Drawing() { options.size = {120, 200}; }

  void SetUp() override {
    SceneTest::SetUp();
    camera = Make(R"("Camera": {"clear": "color"})", {0, 0, -10}).Get<Camera>();
  }

  // The material text is spliced between braces, so pass bare JSON members, or an empty string for
  // an empty material. The box reaches one unit to either side of its position.
  SceneObject& Box(const std::string& material, Vec3 at = Vec3(0), SceneObject* parent = nullptr) {
    return Make(
        R"("MeshRenderer": {"mesh": {"shape": "box", "size": [2, 2, 2]}, "material": {)" + material + "}}",
        at, parent);
  }

  // Clearing first keeps the previous shot out of the new one. The picture is a copy that lasts
  // until the next read.
  void Shoot() {
    Display::Get().Clear();
    DrawCameras();
    picture = Display::Get().ReadPixels();
  }

  Vec3 PixelAt(Int2 at) const { return {picture.At(at).r, picture.At(at).g, picture.At(at).b}; }
  // Uses the camera as it is now, so moving it after Shoot would sample the wrong pixel. Depth
  // plays no part: the result is whatever was drawn in front at that pixel.
  Vec3 ColorAt(Vec3 world) const { return PixelAt(Int2(camera->WorldToScreen(world))); }

  Handle<Camera> camera;
  Image picture;
};

TEST_F(Drawing, ThingsAppearWhereTheCameraSaysTheyAre) {
  const Vec3 place(2, 3, 1);
  Box(R"("shader": "unlit", "color": "#f00")", place);
  camera->Object().SetEuler({-5, 4, 0});
  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    Shoot();
    const Vec3 screen = camera->WorldToScreen(place);
    // The middle of the display is (60, 100). The box lies right of it and above it, and screen y
    // grows downwards, so x must be larger and y smaller.
    EXPECT_GT(screen.x, 60);
    EXPECT_LT(screen.y, 100);
    EXPECT_EQ(ColorAt(place), kRed);
    EXPECT_EQ(ColorAt({-1, 3, 1}), kNothing);
    // The z of the screen point carries the depth, without which the way back to a world point
    // would be ambiguous.
    EXPECT_THAT(camera->ScreenToWorld(screen), IsNear(place, 1e-3));
  }
  // Clears bit 0 of the mask, the layer the box is in because nothing gave it another.
  camera->layerMask = ~1u;
  Shoot();
  EXPECT_EQ(ColorAt(place), kNothing);
}

TEST_F(Drawing, DepthOrdersSolidsAndQueuesOrderTheRest) {
  Box(R"("shader": "unlit", "color": "#f00")");
  // Made after the red box but farther from the camera, so it would cover the red if depth were
  // ignored.
  Box(R"("shader": "unlit", "color": "#0f0")", {0, 0, 4});
  auto& glass = Make(R"("MeshRenderer": {"mesh": {"shape": "card"},
                                         "material": {"shader": "blended", "color": "#0000ff80"}})",
                     {0, 0, -3})
                    .Get<MeshRenderer>();
  Shoot();
  // Alpha 0x80 is 128/255, about 0.5: blending leaves 127 of the red and adds 128 of blue. The
  // additive shader below keeps the full 255 of red.
  EXPECT_THAT(ColorAt({0, 0, 0}), IsNear(Vec3(127, 0, 128), 3));
  glass.OwnMaterial().shader = "additive";
  Shoot();
  EXPECT_THAT(ColorAt({0, 0, 0}), IsNear(Vec3(255, 0, 128), 3));
  // This queue comes before the solids, so the red box paints over the glass although the glass is
  // nearer. That works because the glass leaves no depth behind.
  glass.OwnMaterial().renderQueue = 500;
  Shoot();
  EXPECT_EQ(ColorAt({0, 0, 0}), kRed);
}

TEST_F(Drawing, TheSideTowardsTheSunIsBrighter) {
  SceneObject& sun = Make(R"("SunLight": {})");
  auto& ball = Make(R"("MeshRenderer": {"mesh": {"shape": "sphere", "radius": 2}})").Get<MeshRenderer>();
  for (const char* shader : {"lit", "glossy"}) {
    ball.OwnMaterial().shader = shader;
    // The sign flips both the sun and the two sampled points, so a shade that merely ran from top
    // to bottom would fail one of the rounds.
    for (const float above : {1.0f, -1.0f}) {
      sun.SetEuler({80 * above, 0, 0});
      Shoot();
      EXPECT_GT(ColorAt({0, 1.5f * above, 0}).r, ColorAt({0, -1.5f * above, 0}).r + 25) << shader;
    }
  }
}

TEST_F(Drawing, AnOwnMaterialLeavesTheOtherCopiesAloneAndDeepensDownwards) {
  // Full glow without gloss or rim takes the light out of the result, which allows exact colour
  // comparisons below.
  WriteAsset("Material/Piece.json", R"({"shader": "piece", "color": "#f00", "depthRange": [0, 4],
                                        "glow": 1, "gloss": 0, "rim": 0})");
  SceneObject& upper = Box(R"("base": "Material/Piece")", {0, 3, 0});
  // Both clones are made before OwnMaterial is called, so the three pieces still share one
  // material here. The loop below then separates two of them and leaves plain on the shared one.
  SceneObject &deep = upper.Clone(), &plain = upper.Clone();
  deep.SetPosition({-2, -4, 0});
  plain.SetPosition({2, -4, 0});
  for (SceneObject* piece : {&upper, &deep})
    piece->Get<Renderer>().OwnMaterial().SetColor("_DepthColor", {0, 0, 1});
  Shoot();
  EXPECT_EQ(ColorAt(upper.Position()), kRed);
  // Height -4 is the full depth of the range [0, 4], so the depth colour replaces the red
  // entirely. The upper piece has the same depth colour but lies above the range and stays red.
  EXPECT_EQ(ColorAt(deep.Position()), kBlue);
  EXPECT_EQ(ColorAt(plain.Position()), kRed);
}

TEST_F(Drawing, ABillboardShowsItsPictureUprightHoweverItIsTurned) {
  WriteAsset("flag.svg", kRedOverBlue);
  SceneObject& flag = Make(R"("SpriteRenderer": {"sprite": "flag", "pixelsPerUnit": 10})");
  // 40 by 20 pixels at 10 pixels per unit make 4 by 2 units.
  EXPECT_EQ(flag.Get<SpriteRenderer>().WorldBounds().Size(), Vec3(4, 2, 0));
  flag.Get<SpriteRenderer>().billboard = true;
  // Without the billboard flag this turn would show the sprite edge-on and upside down.
  flag.SetEuler({0, 90, 180});
  Shoot();
  EXPECT_EQ(ColorAt({1.5f, 0.5f, 0}), kRed);
  EXPECT_EQ(ColorAt({1.5f, -0.5f, 0}), kBlue);
}

TEST_F(Drawing, PicturesUploadedAheadAreUploadedOnceAndDrawAtEveryDistance) {
  WriteAsset("flag.svg", kRedOverBlue);
  SceneObject& flag = Make(R"("SpriteRenderer": {"sprite": "flag", "pixelsPerUnit": 10})");
  EXPECT_TRUE(Texture::UploadOneLoaded());
  // The second call finds nothing left to upload, which shows that the first one marked the
  // texture as done.
  EXPECT_FALSE(Texture::UploadOneLoaded());
  EXPECT_EQ(flag.Get<SpriteRenderer>().sprite->Size(), Int2(40, 20));
  // Far away, the picture comes from one of its smaller levels.
  for (const float away : {0.0f, 30.0f}) {
    flag.SetPosition({0, 0, away});
    Shoot();
    // The samples sit 0.6 from the centre line of a sprite whose half height is 1, well inside
    // each band. The tolerance allows for smaller levels mixing the two colours.
    EXPECT_THAT(ColorAt({0, 0.6f, away}), IsNear(kRed, 40)) << away;
    EXPECT_THAT(ColorAt({0, -0.6f, away}), IsNear(kBlue, 40)) << away;
  }
}

TEST_F(Drawing, AModelIsHiddenFromCamerasAndDrawnOverTheSceneWithItsOwnDepth) {
  SceneObject& stage = CreateModelStage();
  // The green box is nearer but drawn first; without a depth test inside the model, the later blue
  // one would cover it.
  Box(R"("color": "#0f0", "glow": 1, "gloss": 0, "rim": 0)", {0, 0, -3}, &stage);
  Box(R"("shader": "unlit", "color": "#00f")", {0, 0, 3}, &stage);
  Box(R"("shader": "unlit", "color": "#f00")");
  Shoot();
  EXPECT_EQ(ColorAt({0, 0, 0}), kRed);
  DrawModel(stage, Mat4(1), 0.5f);
  // Read directly, because Shoot would clear the display and lose the model just drawn over the
  // scene.
  picture = Display::Get().ReadPixels();
  // Half opacity gives about 127 of red and of green. No blue may show, since the model is faded
  // as a whole and not box by box.
  EXPECT_THAT(ColorAt({0, 0, 0}), IsNear((kRed + kGreen) / 2.0f, 3));
}

TEST_F(Drawing, ATrailFollowsItsObjectAndFades) {
  SceneObject& comet =
      Make(R"("TrailRenderer": {"seconds": 0.5, "endWidth": 1, "material": {"color": "#0f0"}})");
  // The 21 positions run from y = 4 to y = -4 in about 0.35 s. Height 3 was passed about 0.3 s
  // before the shot, so with a life of 0.5 s it is paler but still there.
  for (int frame = 0; frame <= 20; ++frame) {
    comet.SetPosition({0, 4 - 0.4f * float(frame), 0});
    Step();
  }
  Shoot();
  EXPECT_GT(ColorAt({0, -3, 0}).g, ColorAt({0, 3, 0}).g + 50);
  EXPECT_GT(ColorAt({0, 3, 0}).g, 50);
  EXPECT_EQ(ColorAt({1, 0, 0}), kNothing);
  Run(0.6);
  Shoot();
  EXPECT_EQ(ColorAt({0, -3, 0}), kNothing);
}

TEST_F(Drawing, ParticlesFlyDieAndStartAfreshWhenShownAgain) {
  SceneObject& puff = Make(R"("ParticleEmitter": {"burst": 5, "rate": 20, "duration": 0.51, "speed": [4, 4],
      "size": [1, 1], "look": "square", "colors": ["#00f"], "worldSpace": true})");
  const auto& emitter = puff.Get<ParticleEmitter>();
  puff.SetPosition({-2, 0, 0});
  Run(0.6);
  puff.SetPosition({2, 0, 0});
  Shoot();
  // The burst gives 5 and 0.51 s at 20 a second gives 10 more, with none dead yet at 0.6 s.
  EXPECT_EQ(emitter.Count(), 15u);
  // The particles stay where they were born although the emitter has moved to x = 2, because they
  // live in world space.
  EXPECT_THAT(ColorAt({-2, 2, 0}), IsNear(kBlue, 5));
  EXPECT_EQ(ColorAt({2, 2, 0}), kNothing);
  Run(1);
  EXPECT_EQ(emitter.Count(), 0u);
  puff.SetActive(false);
  puff.SetActive(true);
  Step();
  // One step is shorter than the 0.05 s between steady particles, so just the new burst is there.
  EXPECT_EQ(emitter.Count(), 5u);
}

TEST_F(Drawing, MultisamplingSmoothsEdgesAndAResizeIsFollowed) {
  Box(R"("shader": "unlit")").SetEuler({0, 0, 20});
  engine->Resize({90, 70});
  Display::Get().smoothInSoftware = true;
  Shoot();
  EXPECT_EQ(picture.size, Int2(90, 70));
  // White on black with hard edges would give no middle greys; partly covered pixels along the
  // slanted sides do.
  EXPECT_GT(std::ranges::count_if(picture.pixels, [](Pixel pixel) { return pixel.r > 30 && pixel.r < 220; }),
            10);

  picture.SavePng(scratch / "shot.png");
  EXPECT_EQ(Image::Decode(*ReadFile(scratch / "shot.png")).pixels, picture.pixels);
  EXPECT_THROW(picture.SavePng(scratch / "nowhere/shot.png"), std::runtime_error);
}

// A software renderer that takes a thread for every core makes the frame wait, now and then, for the one
// that the system put aside.
TEST_F(Drawing, ASoftwareRendererLeavesCoresToTheGame) {
  // Counts the cores this process may run on, which can be fewer than the machine has.
  cpu_set_t usable;
  ASSERT_EQ(sched_getaffinity(0, sizeof usable, &usable), 0);
  const int cores = CPU_COUNT(&usable);
  if (cores < 4) GTEST_SKIP() << "too few cores to leave any";
  Box(R"("shader": "unlit", "color": "#f00")");
  // Draw before listing threads, so that a renderer which starts its workers on demand has them by
  // then.
  Shoot();
  int drawing = 0;
  // Linux keeps one folder per thread here, with the thread's name in its comm file.
  for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name;
    std::getline(std::ifstream(thread.path() / "comm"), name);
    drawing += name.starts_with("llvmpipe");
  }
  if (drawing == 0) GTEST_SKIP() << "the renderer draws on no threads of its own";
  EXPECT_LE(drawing, cores - 2);
}

TEST_F(Drawing, LeavingTheViewIsReportedWithoutDrawing) {
  struct Leaver : Component {
    void OnBecameInvisible() override { Object().Destroy(); }
  };
  // Handles turn false once their object is destroyed, which a plain reference could not show.
  const Handle<SceneObject> seen = Box(""), neverSeen = Box("", {50, 0, 0});
  seen->Add<Leaver>();
  neverSeen->Add<Leaver>();
  // The first box has to be noted as visible before it can leave; the second stays out of view
  // throughout and so has nothing to report.
  Step(2);
  seen->SetPosition({4, 0, 0});
  Step();
  // At x = 4 the box spans 3 to 5 and still counts as seen.
  ASSERT_TRUE(seen);
  seen->SetPosition({8, 0, 0});
  Step();
  EXPECT_FALSE(seen);
  EXPECT_TRUE(neverSeen);
  EXPECT_FALSE(Display::IsOpen());
}

TEST_F(Drawing, FaultyAssetsAreNamed) {
  WriteAsset("torn.png", "not a picture");
  // A material that is its own base must end in an error and not in endless loading.
  WriteAsset("Loop.json", R"({"base": "Loop"})");
  const std::pair<const char*, const char*> cases[] = {{R"("texture": "torn")", "torn.png"},
                                                       {R"("texture": "absent")", "absent"},
                                                       {R"("shader": "velvet")", "velvet"},
                                                       {R"("base": "Material/Absent")", "Material/Absent"},
                                                       {R"("base": "Loop")", "Loop"}};
  for (const auto& row : cases) {
    const char* material = row.first;  // not a structured binding, which clang 14 cannot capture
    EXPECT_THAT([&] { Box(material); }, ThrowsMessage<std::exception>(HasSubstr(row.second)));
  }
}

}  // namespace
}  // namespace plummet
