/*
 * Runs tween actions on scene objects, rigid bodies and widgets, moves the game clock on with Run
 * or Step, and compares the target with values worked out by hand. An action only describes a
 * change; RunTween or RunTweenX binds it to a target and starts it. Completion is counted through
 * the fixture's count callback, which the effects of TweenTool take as well.
 */
#include "framework/app/tweens/tween_tool.h"
#include "framework/app/ui/top_layer.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/stage.h"
#include "platform/ui/widgets/text.h"
#include "support/root_test.h"

namespace plummet {
namespace {

using namespace tw;

// A distance rather than a comparison by component, so one matcher serves both Vec2 and Vec3.
MATCHER_P(IsNear, point, "") { return glm::distance(arg, point) < 0.01f; }

class Actions : public RootTest {
 protected:
  // The widget is 100 by 100, so its centre lies 50 to the right of and below the given point; the
  // flight tests expect their icons and coins there.
  static ui::Text& Widget(Vec2 at = Vec2(0)) {
    auto& widget = ui::Stage::Root().Add(ui::Make<ui::Text>());
    widget.SetSize({100, 100});
    widget.SetPosition(at);
    return widget;
  }

  int calls = 0;
  const std::function<void()> count = [this] { ++calls; };
};

// Each target starts at 1, 2, 3 in position, scale and angles, so an axis that was wrongly touched
// shows up. RotateYBy by 200 gives 2 + 200 = 202, not the shorter turn the other way. The
// five-second RotateTo does not hold up its sequence here: the MoveToX behind it is done after one
// second.
TEST_F(Actions, DriveOnlyTheirOwnAxesOfASceneObject) {
  const struct {
    TWAction action;
    Vec3 (SceneObject::*property)() const;
    Vec3 end;
  } cases[] = {
      {MoveTo(1, 5, 6), &SceneObject::LocalPosition, {5, 6, 3}},
      {MoveBy(1, 5, 6, 7), &SceneObject::LocalPosition, {6, 8, 10}},
      {MoveToZ(1, 9), &SceneObject::LocalPosition, {1, 2, 9}},
      {MoveByY(1, 9), &SceneObject::LocalPosition, {1, 11, 3}},
      {ScaleTo(1, 2, 2), &SceneObject::LocalScale, {2, 2, 1}},
      {ScaleBy(1, 2), &SceneObject::LocalScale, {3, 4, 5}},
      {ScaleBy(1, 2, 2), &SceneObject::LocalScale, {3, 4, 3}},
      {RotateYBy(1, 200), &SceneObject::LocalEuler, {1, 202, 3}},
      {RotateZTo(1, 40), &SceneObject::LocalEuler, {1, 2, 40}},
      {Sequence(RotateTo(5, 40), MoveToX(1, 7)), &SceneObject::LocalPosition, {7, 2, 3}},
      {tw::Shake(1, 4), &SceneObject::LocalPosition, {1, 2, 3}},
      {Path(1, {{0, 0, 0}, {4, 4, 4}}), &SceneObject::LocalPosition, {4, 4, 4}},
      {BezierFromTo(1, Vec3(0), Vec3(0, 0, 8), 0.2f, 1, 0.8f, 1, 1), &SceneObject::LocalPosition, {0, 0, 8}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    SceneObject& object = SceneObject::Create("target");
    object.SetLocalPosition({1, 2, 3});
    object.SetLocalScale({1, 2, 3});
    object.SetLocalEuler({1, 2, 3});
    RunTween(object, test.action);
    Run(1);
    EXPECT_THAT((object.*test.property)(), IsNear(test.end));
  }
}

TEST_F(Actions, TurnASceneObjectAlongAPathAsItsModeSays) {
  // The last leg of the path decides the final angles. In TopDown2D the way 4, 9, -4 gives a turn
  // of atan2(4, -4) = 135 about y; in Sidescroller2D the way -4, 4, 7 gives 135 about z. A way
  // along z alone has no direction in the side view, so the 30 stays.
  const struct {
    PathMode mode;
    std::vector<Vec3> path;
    Vec3 start, end;  // Euler angles
  } cases[] = {
      {PathMode::Ignore, {{4, 4, 4}}, {10, 20, 30}, {10, 20, 30}},
      // Its z looks along the way, with nothing left of the roll.
      {PathMode::Full3D, {{0, 4, 4}}, {10, 20, 30}, {315, 0, 0}},
      {PathMode::Full3D, {{4, 0, 0}, {4, -4, 0}}, {10, 20, 30}, {90, 90, 0}},
      // Turned about y alone, whatever the way does in y.
      {PathMode::TopDown2D, {{4, 9, -4}}, {10, 20, 30}, {10, 135, 30}},
      {PathMode::TopDown2D, {{4, 0, 0}, {4, 0, 4}}, {0, 200, 0}, {0, 0, 0}},
      // Turned about z alone, to bring its x along the way.
      {PathMode::Sidescroller2D, {{-4, 4, 7}}, {0, 0, 30}, {0, 0, 135}},
      {PathMode::Sidescroller2D, {{0, 0, 4}}, {0, 0, 30}, {0, 0, 30}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    SceneObject& object = SceneObject::Create("target");
    object.SetEuler(test.start);
    RunTween(object, Path(1, test.path, Ease::Linear, PathType::Linear, test.mode));
    Run(1);
    EXPECT_THAT(object.Position(), IsNear(test.path.back()));
    // Different Euler angles can mean the same rotation, and so can a quaternion and its negative.
    // The absolute dot product is 1 for equal rotations in either case.
    EXPECT_NEAR(std::abs(glm::dot(object.Rotation(), FromEuler(test.end))), 1, 1e-5);
  }
}

TEST_F(Actions, TurnAWidgetAlongAPathOnlyInItsPlane) {
  const std::pair<PathMode, float> cases[] = {
      {PathMode::Sidescroller2D, 45}, {PathMode::Full3D, 10}, {PathMode::TopDown2D, 10}};
  for (const auto& [mode, rotation] : cases) {
    ui::Text& widget = Widget();
    widget.SetRotation(10);
    // From 0, 0 to 100, 100 the way runs at 45 degrees; the other two modes must leave the 10
    // alone.
    RunTween(widget, Path(1, {{100, 100, 0}}, Ease::Linear, PathType::Linear, mode));
    Run(1);
    EXPECT_NEAR(widget.Rotation(), rotation, 1e-3) << static_cast<int>(mode);
  }
}

TEST_F(Actions, TurnASceneObjectOverTheTopWhileAnotherAxisTurnsToo) {
  SceneObject& object = SceneObject::Create("target");
  object.SetLocalEuler({0, 0, 20});
  RunTween(object, Sequence(RotateXTo(1, 120), RotateXBy(1, 120)));
  RunTween(object, RotateYBy(2, 60));
  for (int frame = 1; frame <= 120; ++frame) {
    Step();
    // Two turns of 120 degrees in 120 frames make 2 degrees a frame about x, and 60 degrees make
    // 0.5 about y. At frame 60 that is 120 and 30. Past 90 degrees about x, angles read back from
    // the rotation may come out as another triple, so a tween relying on them would jump.
    const Quat expected = FromEuler({2 * frame, 0.5f * frame, 20});
    ASSERT_NEAR(std::abs(glm::dot(object.LocalRotation(), expected)), 1, 1e-5) << "frame " << frame;
  }
}

TEST_F(Actions, RunSideBySideOnAWidget) {
  ui::Text& widget = Widget({10, 10});
  RunTween(widget, MoveByX(1, 100));
  RunTween(widget, MoveToY(1, 110, Ease::InQuad));
  RunTween(widget, RotateBy(0.25f, 45).SetDelay(0.25f));
  RunTween(widget, AlphaTo(0.4f, 0).SetLoop(-1));
  RunTween(widget, TextIntFromTo(0.5f, 0, 1234, NumberMode::Kmbt, "+", "!"));
  // Half a second in, x is 10 + 100 * 0.5 = 60 and y is 10 + 100 * 0.25 = 35. The rotation has
  // used up its delay and its duration. The fade is 0.1 s into its second pass of 0.4 s, which
  // starts from full alpha again: 1 - 0.25 = 0.75.
  Run(0.5);
  EXPECT_THAT(widget.Position(), IsNear(Vec2(60, 35)));
  EXPECT_EQ(widget.Rotation(), 45);
  EXPECT_NEAR(widget.Alpha(), 0.75, 0.001);
  EXPECT_EQ(widget.GetText(), "+1.23k!");
}

TEST_F(Actions, ACurveBendsToTheChosenSide) {
  for (int dir : {-1, 1}) {
    ui::Text& widget = Widget();
    // Both control points stand off the line by 0.2 of its length, 20 units. The middle of a cubic
    // curve takes 3/8 of each, which makes 15, and dir picks the sign.
    RunTween(widget, BezierFromTo(1, 0, 0, 100, 0, 0.2f, 0.2f, 0.8f, 0.2f, dir));
    Run(0.5);
    EXPECT_THAT(widget.Position(), IsNear(Vec2(50, 15 * dir)));
  }
}

TEST_F(Actions, ASequenceIsDelayedAndRepeatedAsAWhole) {
  RunTween(Widget(), Sequence(Delay(0.5f), Callback(count)).SetDelay(1).SetLoop(2));
  // The first call is due at 1 + 0.5 = 1.5 s, so the checks stand just before and just after it.
  Run(1.45);
  EXPECT_EQ(calls, 0);
  Run(0.1);
  EXPECT_EQ(calls, 1);
  Run(2);
  EXPECT_EQ(calls, 2);
}

TEST_F(Actions, EndSilentlyWhenStoppedOrTakenOffTheStage) {
  ui::Text &stopped = Widget(), &removed = Widget();
  for (ui::Text* widget : {&stopped, &removed}) {
    // OnKill gets the same counter, so a stop that reported itself would raise the total above the
    // single call of the untouched widget.
    RunTween(*widget, Callback(0.1f, count)).OnKill(count);
    RunTweenX(*widget, Callback(0.1f, count));
  }
  RunTween(Widget(), Callback(0.1f, count));
  StopAllTween(stopped);
  removed.RemoveFromParent();
  Run(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(Actions, TheManualClockStandsWhileTheGameDoes) {
  // A handle, because the object is destroyed during the test and a reference could not tell.
  const Handle<SceneObject> object = SceneObject::Create("body");
  auto& body = object->Add<RigidBody>();
  body.isKinematic = true;
  RunTweenX(body, MoveToX(1, 10));
  RunTweenX(body, RemoveSelf(2));
  // Three seconds would be enough to finish both tweens if this clock ran on.
  SPlayer::isRunning(false);
  Run(3);
  SPlayer::isRunning(true);
  Run(0.5);
  EXPECT_THAT(body.Position(), IsNear(Vec3(5, 0, 0)));
  Run(1.6);
  EXPECT_FALSE(object);
  EXPECT_EQ(CountTweens(), 0);
}

TEST_F(Actions, ANumberRollsQuicklyAtFirstAndPulses) {
  ui::Text& text = Widget();
  TweenTool::RunNumber(text, 2000, 3000, NumberMode::Plain, "+", "", 2);
  // The first text is written within the call, before any frame, and in the short form even though
  // the mode is Plain.
  EXPECT_EQ(text.GetText(), "+2.00k");
  Run(0.3);
  EXPECT_THAT(text.Scale(), IsNear(Vec2(1.2f)));
  Run(0.3);
  EXPECT_EQ(text.GetText(), "+2802");
  Run(1.5);
  EXPECT_EQ(text.GetText(), "+3000");
  EXPECT_EQ(text.Scale(), Vec2(1));
}

TEST_F(Actions, AnIconJumpsToItsTargetOnTheTopLayerAndGoes) {
  const Handle<ui::Text> icon = Widget({100, 100});
  // Without a target the icon stays where it is; the single call counted below covers both
  // attempts.
  TweenTool::ShowIconFlyToEffect(*icon, nullptr, 1, count);
  EXPECT_EQ(icon->Parent(), &ui::Stage::Root());

  TweenTool::ShowIconFlyToEffect(*icon, Widget({700, 900}), 1, count);
  EXPECT_EQ(icon->Parent(), &STopUILayer::instance());
  Run(0.3);
  // The position on the top layer is that of the centre: the icon at 100, 100 shows up at 150,
  // 150.
  EXPECT_THAT(icon->Position(), IsNear(Vec2(150, 150)));
  Run(0.65);
  EXPECT_EQ(calls, 1);
  EXPECT_THAT(icon->Position(), IsNear(Vec2(750, 950)));
  Run(0.2);
  EXPECT_FALSE(icon);
}

TEST_F(Actions, EveryCoinOfABurstLandsOnceAndIsDisposed) {
  ui::Panel& layer = STopUILayer::instance();
  for (const auto burst : {TweenTool::ShowFlyAni, TweenTool::ShowFlyAni2}) {
    calls = 0;
    burst({"ui://General/coin", layer, Widget({900, 50}), {540, 960}, 78, count}, 5);
    Run(0.5);
    ASSERT_EQ(layer.ChildCount(), 5);
    // A coin is a panel around the picture, and the size of 78 applies to the picture inside.
    EXPECT_FLOAT_EQ(layer.ChildAt(0).As<ui::Panel>()->ChildAt(0).Width(), 78);
    ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
    // The first child lands first, on the centre of the target. The layer must be empty again
    // before the next kind of burst, or its count of 5 would be off.
    EXPECT_THAT(layer.ChildAt(0).Position(), IsNear(Vec2(950, 100)));
    Run(1);
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(layer.ChildCount(), 0);
  }
}

TEST_F(Actions, ALoopGoesThereAndBack) {
  SceneObject& object = SceneObject::Create("target");
  TweenLoopExtensions::DOMoveXLoop(object, -1, 4, 1);
  for (float x : {4, -1, 4}) {
    Run(1);
    EXPECT_EQ(object.Position().x, x);
  }
}

}  // namespace
}  // namespace plummet
