/*
 * Builds towers from small level descriptions and checks their layout, the camera, the rays that
 * find pieces, the breaking of blocks and the shattering of objects. Blocks are indexed from the
 * bottom, so the one the ball meets first is at the back of the list. Objects that may vanish
 * during a case are held by Handle, which turns false once they are gone.
 */
#include "game/ball/preview_ball.h"
#include "game/effects/shatters.h"
#include "game/gameplay.h"
#include "game/tower/block.h"
#include "game/tower/block_patterns.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/model_stage.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"

namespace plummet {
namespace {

using namespace testing;
using Tower = Gameplay;

// Gives one digit for each piece, in the order FindAll returns them: 1 for white, 0 for the rest.
std::string PatternOf(const Block& block) {
  std::string pattern;
  for (const BlockDebris* piece : block.Object().FindAll<BlockDebris>())
    pattern += piece->IsWhite() ? '1' : '0';
  return pattern;
}

TEST_F(Tower, IsBuiltFromTheBottomUpAndShowsItsTop) {
  // Ten blocks of one pattern lie below thirty of another, so indices 9 and 10 straddle the change
  // and the total is 40.
  WriteLevel("1", {{1, 0, 10}, {1, 3, 30}}, R"({"angle": 1.5, "anglediff": 4})");
  LaunchAt(1);
  const auto& blocks = Game().SenenMgr.Blocks;
  ASSERT_EQ(Game().DataMgr.MainData().blockallcount, 40);
  EXPECT_EQ(PatternOf(*blocks[9]), "1111");
  EXPECT_EQ(PatternOf(*blocks[10]), "1000");
  EXPECT_FLOAT_EQ(blocks[10]->Object().Position().y, 16);
  // Each block is turned 4 degrees further than the one below it, which makes 10 * 4 = 40 for
  // block 10.
  EXPECT_NEAR(blocks[10]->Object().Euler().y, 40, 0.01);
  // Only the upper 26 of the 40 blocks, 14 to 39, start out active.
  EXPECT_FALSE(blocks[13]->Object().IsActive());
  EXPECT_TRUE(blocks[14]->Object().IsActive());
  EXPECT_EQ(Camera::Main()->Object().Position(), Vec3(0, 70, -30));
  EXPECT_EQ(World::Get().FindByName("Pillars")->LocalScale(), Vec3(1, 32, 1));
}

// The camera widens on a screen taller than the design, so that the tower keeps its share of the width.
TEST_F(Tower, LooksAsWideOnATallScreenAsOnTheDesignOne) {
  // Turns logging on, since the fit is read back from the log below.
  Device(R"({"getString": {"TestConfig": "{\"log\": true}"}})");
  std::map<int, float> towerShare;  // of the window's width, by its height
  // The fit is the window's height for its width against 960 for 540: 1170 / 960 = 1.21875. A
  // window wider than that keeps 1 and is not narrowed.
  for (const auto& [size, fit] : std::map<std::pair<int, int>, std::string>{
           {{540, 960}, "1"}, {{540, 1170}, "1.21875"}, {{960, 720}, "1"}}) {
    options.size = {size.first, size.second};
    LaunchAt(1);
    EXPECT_THAT(LogLines(), Contains("CameraAdjust.fieldOfView:" + fit));
    const Camera& camera = *Camera::Main();
    // On the tall screen this is 48 * 1.21875 = 58.5 degrees. The tangent of the half angle grows
    // from 0.445 to 0.560, by 1.258, so the tower's share comes to about 1.21875 / 1.258 = 0.97 of
    // the design one.
    EXPECT_FLOAT_EQ(camera.fieldOfView, 48 * std::stof(fit));
    const float top = Game().SenenMgr.TopHeight(), radius = 3;
    const float across = camera.WorldToScreen({radius, top, 0}).x - camera.WorldToScreen({-radius, top, 0}).x;
    towerShare[size.second] = std::abs(across) / static_cast<float>(size.first);
    Uninstall();
  }
  // The angle grows by the fit, not its tangent, so the tall screen's tower is a little narrower.
  EXPECT_NEAR(towerShare[1170] / towerShare[960], 1, 0.05);
}

TEST_F(Tower, EveryRingLiesUnderTheBallAtEveryAngle) {
  LaunchAt(1);
  // Ends the running game first, because a ray that struck its tower would return a piece that is
  // not in the ring under test.
  Game()._EndGame();
  for (const auto& [shape, patterns] : BlockConfig::Config()) {
    SceneObject& ring = Templates::Instantiate(SenenMgr::GetBlockUrl(shape));
    const auto pieces = ring.FindAll<BlockDebris>();
    ASSERT_EQ(pieces.size(), patterns.front().size());
    // Half a degree is exact in a float, so the angle gathers no error over the 720 turns. A gap
    // at any seam the ray meets would give a target outside the ring's pieces.
    for (float turn = 0; turn < 360; turn += 0.5f) {
      ring.SetEuler({0, turn, 0});
      ASSERT_THAT(pieces, Contains(Block::RayCastTarget({0, 1, -3}))) << ring.name << " at " << turn;
    }
    ring.Destroy();
  }
}

TEST_F(Tower, ABrokenBlockPaysOnceAndFliesApartWithTheHitPieceInHalves) {
  LaunchTower({White(5)});
  const Handle<Block> block = Game().SenenMgr.Blocks.back();
  // Measured before the break, since piece2 no longer exists afterwards.
  const float whole = block->Object().Child("piece2").Get<MeshRenderer>().mesh->Volume();
  HoldUntil([] { return BlocksLeft() == 4; });
  // Letting go keeps the ball from breaking the next block, which would pay as well.
  Hold(false);
  // The block is already broken by now. This second call must add nothing, so the wallet still
  // holds a single reward.
  block->Broken({0, 6, -3});
  const int64_t gold = ExcelContrl::Ins().GetNormalGold();
  EXPECT_EQ(Wallet()[RewardItemType::Gold], gold * kAtomsPerUnit);
  EXPECT_THAT(TextAt("MainView/_text"), HasSubstr("+" + std::to_string(gold)));

  // The hit piece is replaced by two halves under the block, while its neighbours stay whole and
  // are thrown to opposite sides.
  const auto halves = Named("debries", block->Object());
  ASSERT_EQ(halves.size(), 2u);
  EXPECT_EQ(block->Object().FindChild("piece2"), nullptr);
  for (const SceneObject* half : halves)
    EXPECT_NEAR(half->Get<MeshRenderer>().mesh->Volume(), whole / 2, 0.01);
  EXPECT_GT(block->Object().Child("piece1").Get<RigidBody>().velocity.x, 20);
  EXPECT_LT(block->Object().Child("piece3").Get<RigidBody>().velocity.x, -20);
  Run(0.55);
  EXPECT_FALSE(block);
  EXPECT_EQ(FindShown("MainView/_text"), nullptr);
}

// The bare object has no UvMapper, so the message is logged and leaves it alive. The crate has one
// and may be cut until its limit is reached.
TEST_F(Tower, ShatteringStopsAtItsLimitAndNeedsAMapper) {
  LaunchAt(1);
  const std::string parts =
      R"("MeshRenderer": {"mesh": {"shape": "box", "size": [2, 2, 2]}}, "Shatters": {"cuts": 1})";
  WriteAsset("Bare.json", R"({"components": {)" + parts + "}}");
  WriteAsset("Crate.json", R"({"components": {"UvMapper": {}, )" + parts + "}}");
  SceneObject& yard = SceneObject::Create("yard");
  const Handle<SceneObject> bare = Templates::Instantiate("Bare");
  Templates::Instantiate("Crate", &yard);
  Step();
  bare->Send("Shatter", Vec3(0));
  EXPECT_TRUE(bare);
  EXPECT_THAT(LogLines(), Contains(HasSubstr("Bare has no UV mapper")));

  // The first round turns one crate into 2 parts and the second makes 4. The third leaves 4,
  // because parts of the second generation refuse to be cut again.
  for (const size_t expected : {2, 4, 4}) {
    // Cutting through each part's own centre leaves something on both sides, so the count doubles
    // exactly.
    for (SceneObject* part : yard.Children()) part->Send("Shatter", part->Get<Shatters>().Center());
    EXPECT_EQ(yard.Children().size(), expected);
  }
}

TEST_F(Tower, ACrateThatShattersOnCollisionDoesSoWhenItLands) {
  LaunchTower({White(1)});
  WriteAsset("Crate.json", R"({"position": [0, 7, 3], "components": {
      "MeshRenderer": {"mesh": {"shape": "box", "size": [1, 1, 1]}}, "Collider": {}, "RigidBody": {},
      "UvMapper": {}, "Shatters": {}, "ShatterOnCollision": {}}})");
  const Handle<SceneObject> crate = Templates::Instantiate("Crate");
  // The crate's underside starts at 6.5. At 9.81 it would fall about 4 units in 0.9 seconds and
  // about 8.3 in 1.3, so the two checks lie on either side of the landing.
  Run(0.9);
  EXPECT_TRUE(crate);
  Run(0.4);
  EXPECT_FALSE(crate);
  EXPECT_NE(World::Get().FindByName("debries"), nullptr);
}

TEST_F(Tower, CoveredRingsLookLikeWholeOnes) {
  LaunchAt(1);
  // One level of each shape.
  for (const int level : {1, 2, 3, 5, 6, 7, 9, 10}) {
    Game().JumpToLevel(level);
    // A different number of frames for each level shows the towers at different moments.
    Step(level * 5);
    const Image cheap = engine->Screenshot();
    // No frame passes between the two pictures, so only the covering can make them differ.
    for (const auto block : Game().SenenMgr.Blocks) block->SetCovered(false);
    const Image whole = engine->Screenshot();
    int differing = 0;
    // Small differences in shade are let through: a pixel counts when its green differs by more
    // than 24.
    for (size_t i = 0; i < whole.pixels.size(); ++i)
      differing += std::abs(whole.pixels[i].g - cheap.pixels[i].g) > 24;
    EXPECT_LT(differing, 20) << "level " << level;
  }
}

TEST_F(Tower, ThePreviewBallBouncesBetweenItsHeightsAndLeavesNothingBehind) {
  LaunchAt(1);
  Run(3);
  SceneObject& stage = CreateModelStage();
  SceneObject& ball = Templates::LoadAll("Game/Balls").front()->Clone(&stage);
  ball.Get<PlayerUI>().SetEndHeight(-100);
  ball.Get<PlayerUI>().MoveHeight();
  std::vector<float> heights;
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    heights.push_back(ball.LocalPosition().y);
  }
  // Three visits to the low point within 120 frames mean three bounces, and each leaves one DirtUI
  // on the stage.
  EXPECT_THAT(heights, AllOf(Contains(128).Times(Ge(3)), Contains(-80).Times(3)));
  EXPECT_THAT(Named("DirtUI", stage), SizeIs(3));
  ball.Destroy();
  // The marks outlive the ball and disappear by themselves, within 2.1 seconds.
  Run(2.1);
  EXPECT_THAT(stage.Children(), IsEmpty());
}

}  // namespace
}  // namespace plummet
