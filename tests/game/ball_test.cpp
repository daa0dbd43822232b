/*
 * Plays the ball's rules frame by frame: bouncing, breaking blocks, dying on black, reviving,
 * burning and winning. Most tests build a small tower whose colours decide how a dive ends, hold
 * or release the finger, then read the blocks left, the camera, the sounds and the screens asked
 * for. Holding usually goes on after a wait, so a test releases the finger itself where that
 * matters.
 */
#include "game/gameplay.h"
#include "platform/core/numbers/random.h"
#include "platform/render/camera.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"

namespace plummet {
namespace {

using namespace testing;
using BallRules = Gameplay;

float CameraHeight() { return Camera::Main()->Object().Position().y; }

TEST_F(BallRules, LeftAloneItBouncesOnTheTopBlockOnceEachTimeEvenOnASeam) {
  LaunchTower({{2, 0, 10}});  // a pentagon has a seam in the ball's way
  // The ball rests 1 above the number of blocks. Comparing floats for equality works since a
  // landing puts it at exactly that height.
  Await("a landing", [] { return Ball().Position().y == 11; });
  TakeSounds();
  float highest = 0;
  int landings = 0;
  for (int frame = 0; frame < 300; ++frame) {
    Step();
    // Step 13 still adds 0.4 - 0.002 * 182 = 0.036, while step 14 would take 0.02 away, so the
    // peak comes after thirteen steps.
    highest = std::max(highest, Ball().Position().y);
    landings += Ball().Position().y == 11;
  }
  // Thirteen steps of 0.4 - 0.002 n (n + 1).
  EXPECT_NEAR(highest, 11 + 3.38, 0.001);
  EXPECT_GT(landings, 5);
  EXPECT_THAT(TakeSounds(), AllOf(SizeIs(landings), Each("003_jump")));
  EXPECT_EQ(BlocksLeft(), 10);
  EXPECT_FALSE(Game().GameIng);
}

TEST_F(BallRules, ATapBreaksOneBlockAndTheCameraFollows) {
  LaunchTower({White(10)});
  TakeTracked();
  HoldFor(2);
  Run(1);
  EXPECT_EQ(BlocksLeft(), 9);
  EXPECT_EQ(Progress().currscore, 1);
  EXPECT_FLOAT_EQ(CameraHeight(), 9 + 10.5f);
  EXPECT_TRUE(Game().GameIng);
  // A second tap in the same level must not report its start again.
  HoldFor(2);
  EXPECT_THAT(TakeTracked(), Contains("stage_start").Times(1));
}

TEST_F(BallRules, ADiveAlongASeamBreaksOneBlockForEachThatItPasses) {
  LaunchTower({{2, 0, 40}});
  HoldUntil([] { return BlocksLeft() == 10; });
  // With 10 blocks left, a ball on top would be at 11. If a seam cost two blocks at a time, the
  // ball would still be some 15 blocks higher.
  EXPECT_NEAR(Ball().Position().y, 11.7, 0.16);
  EXPECT_NEAR(CameraHeight() - Ball().Position().y, 10.5, 0.01);
}

TEST_F(BallRules, ThreeBlackHitsInAHoldAreForgivenAndTheFourthKills) {
  LaunchTower({Black(10)});
  constexpr int deadlyFrames = 16;  // two slow snaps, one step of the dive and two quick snaps
  for (int hold = 0; hold < 3; ++hold) {
    // One frame short of the fatal hit, three times over. The ball would die here if the hits of
    // one hold counted towards the next.
    HoldFor(deadlyFrames - 1);
    Run(0.5);
  }
  ASSERT_FALSE(IsDead());
  TakeSounds();
  HoldFor(deadlyFrames);
  EXPECT_TRUE(IsDead());
  EXPECT_EQ(BlocksLeft(), 10);
  EXPECT_THAT(TakeSounds(), Contains("005_fail").Times(1));
}

TEST_F(BallRules, ADeathOffersAReviveOnlyWithLessThanHalfTheTowerLeft) {
  // Both towers have 11 blocks, and the dive ends where the white ones do. With 4 left a revive is
  // offered, with 5 it is not, so half of 11 counts as 5.
  WriteLevel("1", {Black(4), White(7)});
  WriteLevel("3", {Black(5), White(6)});
  LaunchAt(1);
  HoldUntil(IsDead);
  Hold(false);
  EXPECT_THAT(TakeAsked(), ElementsAre("revive offer"));
  EXPECT_EQ(Gauge(), 0);
  Game().JumpToLevel(3);
  HoldUntil(IsDead);
  EXPECT_THAT(TakeAsked(), ElementsAre("score"));
}

TEST_F(BallRules, ItShattersWhereItDiesAndAReviveGoesOnWithTheSameTower) {
  LaunchTower({Black(30), White(3)});
  HoldUntil(IsDead);
  Hold(false);
  Run(0.1);
  EXPECT_EQ(Game().PlayerMgr.Ball(), nullptr);
  Run(0.5);  // the halves of the last block go first
  const SceneObject* shard = World::Get().FindByName("debries");
  ASSERT_TRUE(shard && shard->Find<Player>());
  EXPECT_NEAR(shard->Position().y, 31, 8);

  Game().PlayerMgr.Resurrection();
  // The ball comes back 10 above the 30 blocks left, with the level's rad of -3 as its z.
  EXPECT_EQ(Ball().Position(), Vec3(0, 40, -3));
  Run(2);
  EXPECT_EQ(World::Get().FindByName("debries"), nullptr);
  EXPECT_EQ(BlocksLeft(), 30);
  EXPECT_FALSE(IsDead());
}

TEST_F(BallRules, TheGaugeFillsFromTheSixthBreakAndDecaysAfterARelease) {
  LaunchTower({White(40)});
  HoldUntil([] { return BlocksLeft() == 35; });
  EXPECT_EQ(Gauge(), 0);
  HoldUntil([] { return BlocksLeft() == 32; });
  // Eight blocks are broken and the first five do not count: 3 * 0.07 = 0.21. The twentieth brings
  // 15 * 0.07 = 1.05, which is why the fire in the next test starts there.
  EXPECT_FLOAT_EQ(Gauge(), 0.21f);
  Hold(false);
  Run(0.55);
  EXPECT_NEAR(Gauge(), 0.11f, 0.021f);
  Run(1);
  EXPECT_EQ(Gauge(), 0);
}

TEST_F(BallRules, TheTwentiethBreakLightsAFireThatBreaksBlackUntilItHasBurntDown) {
  LaunchTower({Black(80), White(20)});
  HoldUntil([] { return Ball().IsPower(); });
  EXPECT_EQ(BlocksLeft(), 80);
  EXPECT_TRUE(Ball().Object().Child("fire").IsActive());
  Run(2);
  EXPECT_TRUE(Ball().IsPower());
  // The finger stays down throughout. The fire lasts between 2 and 2.6 s and takes 36 to 45 black
  // blocks; the next black ones then kill the ball as usual.
  Await(
      "the fire to go out", [] { return !Ball().IsPower(); }, 0.6);
  EXPECT_FALSE(Ball().Object().Child("fire").IsActive());
  EXPECT_THAT(BlocksLeft(), AllOf(Ge(35), Le(44)));
  Await("the death", IsDead, 0.3);
}

TEST_F(BallRules, AfterGrazingBlackTheDiveGoesOnWithTheCamera) {
  // The black piece turns away a few frames after the ball has met it.
  WriteLevel("1", {White(40), {1, 2, 1}, White(3)});
  LaunchAt(1);
  SceneObject& root = *SysManager::GetSys<GameSys>().GameRoot;
  // The tower has no spin of its own, so the test turns it by hand to bring the black piece under
  // the ball, and back again before the hits become fatal.
  root.SetEuler({0, 90, 0});
  HoldUntil([] { return BlocksLeft() == 41; });
  Step(5);
  ASSERT_EQ(BlocksLeft(), 41);
  root.SetEuler({0, 0, 0});
  HoldUntil([] { return BlocksLeft() == 25; });
  EXPECT_LT(CameraHeight() - Ball().Position().y, 13);
}

TEST_F(BallRules, TwoQuickTapsOnTheLastBlockWinOnce) {
  LaunchTower({White(1)});
  // The first tap breaks the only block; the second falls into the win already under way and must
  // not count it twice.
  HoldFor(1);
  HoldFor(1);
  Run(3);
  EXPECT_THAT(TakeAsked(), ElementsAre("level reward"));
  EXPECT_EQ(Progress().currscore, 1);
  EXPECT_EQ(Game().DataMgr.MainData().brokencount, 1);
}

TEST_F(BallRules, AfterAWinTheGroundTurnsItThoughTheFingerStaysDown) {
  LaunchTower({White(25)});
  // Twenty of the 25 breaks light the fire, so it is still burning at the win and has to be out by
  // the end.
  HoldUntil([] { return BlocksLeft() == 0; });
  EXPECT_TRUE(Game().DataMgr.IsAwardIng);
  EXPECT_FALSE(RunUntil([] { return Ball().Position().y < 0.5f; }, 1.9));
  EXPECT_THAT(TakeAsked(), IsEmpty());
  Run(0.2);
  EXPECT_THAT(TakeAsked(), ElementsAre("level reward"));
  EXPECT_FALSE(Game().DataMgr.IsAwardIng);
  EXPECT_FALSE(Ball().Object().Child("fire").IsActive());
  EXPECT_FLOAT_EQ(CameraHeight(), 16);
}

TEST_F(BallRules, NoDrummingOfTheFingerTakesItThroughTheTowerOrOutOfSight) {
  LaunchAt(9);
  Random finger(7);
  for (int burst = 0; burst < 1500; ++burst) {
    // The inner draw sets the upper limit of the outer one, which makes short bursts more frequent
    // than long ones. The fixed seed repeats the same drumming in every run.
    for (int frames = finger.Int(1, finger.Int(2, 40)); frames > 0; --frames) {
      Hold(burst % 2 == 0);
      if (IsDead()) Game().PlayerMgr.Resurrection();
      ASSERT_GT(Ball().Position().y, Game().SenenMgr.TopHeight()) << burst;
      ASSERT_LT(CameraHeight() - Ball().Position().y, 21) << burst;
    }
    if (BlocksLeft() > 0) continue;
    Run(2.1);
    ASSERT_THAT(TakeAsked(), Contains("level reward").Times(1));
    Game().JumpToLevel(Level() + 4);
  }
  EXPECT_GT(Level(), 20);
}

TEST_F(BallRules, EverySkinOfTheShopIsABallAndAnUnknownOneIsTheFirst) {
  LaunchAt(1);
  const auto skins = Templates::LoadAll("Game/Balls");
  ASSERT_EQ(skins.size(), Game().DataMgr.ShopData().shopItemDatas.size());
  const int count = static_cast<int>(skins.size());
  // Both ends of the loop lie outside the valid ids 0 to count - 1 and must give the first skin.
  // Resurrection rebuilds the ball, and with it the skin.
  for (int id = -1; id <= count; ++id) {
    Progress().selectballid = id;
    Game().PlayerMgr.Resurrection();
    EXPECT_EQ(Ball().Object().name, skins[id < 0 || id == count ? 0 : id]->name);
  }
}

}  // namespace
}  // namespace plummet
