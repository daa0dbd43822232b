/*
 * Moves a plain vector with tweens through simulated time and compares it with values worked out
 * by hand. MoveX builds a linear tween of x, and Point gives paths and shakes a way to read and
 * write the whole vector. They share one owner, through which KillTweens finds them.
 */
#include "platform/tween/motion.h"
#include "support/engine_test.h"

namespace plummet {
namespace {

class Tweens : public EngineTest {
 protected:
  Tween MoveX(float end, float seconds) {
    return Tween::To<float>(
               owner, [this] { return at.x; }, [this](float x) { at.x = x; }, end, seconds)
        .SetEase(Ease::Linear);
  }
  Moved Point() {
    return {[this] { return at; }, [this](Vec3 to) { at = to; }};
  }

  Tracked owner;
  Vec3 at{0};
};

TEST(Eases, MatchTheUsualCurves) {
  // For example, InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2. OutBounce appears twice because its
  // curve is made of several pieces.
  const std::tuple<const char*, float, float> cases[] = {
      {"InSine", 0.5f, 0.29289f},     {"OutQuad", 0.5f, 0.75f},         {"InOutCubic", 0.25f, 0.0625f},
      {"OutQuart", 0.5f, 0.9375f},    {"InOutQuint", 0.75f, 0.984375f}, {"OutExpo", 0.5f, 0.96875f},
      {"InCirc", 0.6f, 0.2f},         {"OutElastic", 0.15f, 1.35355f},  {"OutBack", 0.5f, 1.0877f},
      {"OutBounce", 0.5f, 0.765625f}, {"OutBounce", 0.9f, 0.988125f},   {"Flash", 0.5f, 0.5f}};
  for (const auto& [name, t, expected] : cases)
    EXPECT_NEAR(Eased(EaseNamed(name).value(), t), expected, 1e-4) << name;
}

TEST_F(Tweens, TheStartIsReadWhenTheDelayEnds) {
  MoveX(10, 1).SetRelative().SetDelay(0.5f);
  Run(0.25);
  // Changed during the delay: the relative move must count from 100, so half a second after the
  // delay x is 100 + 5.
  at.x = 100;
  Run(0.75);
  EXPECT_NEAR(at.x, 105, 1e-3);
  Run(0.5);
  EXPECT_EQ(at.x, 110);
  EXPECT_EQ(CountTweens(), 0);
}

TEST_F(Tweens, ALongFrameSkipsNoStepOfALoopingSequence) {
  std::vector<float> seen;
  bool completed = false;
  Tween::Sequence(owner)
      .Append(MoveX(4, 0.1f))
      .AppendCallback([&] { seen.push_back(at.x); })
      .AppendInterval(0.1f)
      .Append(MoveX(-2, 0.1f))
      .SetLoops(3)
      .OnComplete([&] { completed = true; });
  // A round lasts 0.3 s. At 0.85 s the third has run 0.25 s, halfway through the move from 4 to
  // -2, so x is 1; the callbacks of the rounds passed on the way must still run, in order.
  engine->Frame(0.85f);
  EXPECT_THAT(seen, testing::ElementsAre(4, 4, 4));
  EXPECT_NEAR(at.x, 1, 1e-3);
  EXPECT_FALSE(completed);
  engine->Frame(0.05f);
  EXPECT_TRUE(completed);
}

TEST_F(Tweens, AKillFromInsideStopsTheSequenceWithoutCompleting) {
  std::string calls;
  Tween::Sequence(owner)
      .AppendCallback([&] { KillTweens(owner); })
      .Append(MoveX(4, 0))
      .OnComplete([&] { calls += "complete"; })
      .OnKill([&] { calls += "kill"; });
  Step(2);
  EXPECT_EQ(calls, "kill");
  EXPECT_EQ(at.x, 0);
}

TEST_F(Tweens, AManualTweenMovesOnlyWhenSent) {
  const Tween tween = MoveX(10, 1).SetManual();
  Run(2);
  EXPECT_EQ(at.x, 0);
  tween.GoTo(1);
  // A manual tween remains active after completing, so it can be sent again.
  EXPECT_TRUE(at.x == 10 && tween.IsComplete() && tween.IsActive());
}

TEST_F(Tweens, APathKeepsAnEvenSpeed) {
  TweenPath(owner, Point(), {{1, 0, 0}, {1, 3, 0}}, PathType::Linear, 1, 1).SetEase(Ease::Linear);
  Run(0.5);
  // The path starts at the current point and is 1 + 3 = 4 long. Half of that is the first leg and
  // one unit of the second.
  EXPECT_LT(glm::distance(at, {1, 1, 0}), 1e-3);
  KillTweens(owner);
  // Go back to the start, because the next path begins wherever the point is.
  at = Vec3(0);
  // The end point comes first, then the two control points. At the middle x = (3*0 + 3*4 + 4) / 8
  // = 2 and y = (3*4 + 3*4) / 8 = 3.
  TweenPath(owner, Point(), {{4, 0, 0}, {0, 4, 0}, {4, 4, 0}}, PathType::CubicBezier, 10, 1)
      .SetEase(Ease::Linear);
  Run(0.5);
  EXPECT_LT(glm::distance(at, {2, 3, 0}), 1e-3);
}

TEST_F(Tweens, AShakeComesHome) {
  at = {5, 5, 5};
  TweenShake(owner, Point(), {.strength = 15, .flat = true}, 0.5f);
  Run(0.1);
  // A flat shake keeps z and spends its whole strength in x and y.
  EXPECT_NEAR(glm::distance(at, Vec3(5)), 15, 1e-2);
  EXPECT_EQ(at.z, 5);
  Run(0.4);
  // Compared exactly: the end restores the starting point and leaves no remainder.
  EXPECT_EQ(at, Vec3(5));
}

}  // namespace
}  // namespace plummet
