#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/app/tweens/action.h"
#include "platform/tween/motion.h"

namespace plummet {
class RigidBody;
class SceneObject;
namespace ui {
class Widget;
}
}  // namespace plummet

// Animations of widgets, scene objects and rigid bodies, described first and then run:
//
//   tw::RunTween(icon, tw::Sequence(tw::Delay(1), tw::AlphaTo(0.2f, 0), tw::RemoveSelf()));
//
// The first parameter is always the duration in seconds, and "By" adds to the value that the tween starts
// from. A tween belongs to its target, so a callback that touches anything else is wrapped in Bound.
namespace plummet::tw {

// On the tween engine's clock. A widget's tweens end, without completing, when it leaves the stage.
Tween RunTween(ui::Widget& target, const TWAction& action);
Tween RunTween(SceneObject& target, const TWAction& action);
// On a clock that stands still while the game is not running.
Tween RunTweenX(ui::Widget& target, const TWAction& action);
Tween RunTweenX(SceneObject& target, const TWAction& action);
Tween RunTweenX(RigidBody& target, const TWAction& action);
// For the application root: moves that clock.
void UpdateTweenX(float dt);
// Ends what was run on the target, on either clock, without any callback.
void StopAllTween(Owner target);
void ClearAllTween();

// A scene object moves in its parent's space, and keeps the z that is not given.
TWAction MoveTo(float duration, Vec2 position, Ease ease = Ease::Linear);
TWAction MoveTo(float duration, float x, float y, Ease ease = Ease::Linear);
TWAction MoveTo(float duration, float x, float y, float z, Ease ease = Ease::Linear);
TWAction MoveBy(float duration, Vec2 offset, Ease ease = Ease::Linear);
TWAction MoveBy(float duration, float x, float y, Ease ease = Ease::Linear);
TWAction MoveBy(float duration, float x, float y, float z, Ease ease = Ease::Linear);
TWAction MoveToX(float duration, float x, Ease ease = Ease::Linear);
TWAction MoveToY(float duration, float y, Ease ease = Ease::Linear);
TWAction MoveToZ(float duration, float z, Ease ease = Ease::Linear);
TWAction MoveByX(float duration, float x, Ease ease = Ease::Linear);
TWAction MoveByY(float duration, float y, Ease ease = Ease::Linear);
TWAction MoveByZ(float duration, float z, Ease ease = Ease::Linear);

// With x and y alone, ScaleTo takes z to 1 and ScaleBy keeps it.
TWAction ScaleTo(float duration, float scale, Ease ease = Ease::Linear);
TWAction ScaleTo(float duration, Vec2 scale, Ease ease = Ease::Linear);
TWAction ScaleTo(float duration, float x, float y, Ease ease = Ease::Linear);
TWAction ScaleTo(float duration, float x, float y, float z, Ease ease = Ease::Linear);
TWAction ScaleBy(float duration, float scale, Ease ease = Ease::Linear);
TWAction ScaleBy(float duration, Vec2 scale, Ease ease = Ease::Linear);
TWAction ScaleBy(float duration, float x, float y, Ease ease = Ease::Linear);
TWAction ScaleBy(float duration, float x, float y, float z, Ease ease = Ease::Linear);

// A widget has one rotation, which all of these turn. A scene object needs an axis.
TWAction RotateTo(float duration, float degrees, Ease ease = Ease::Linear);
TWAction RotateBy(float duration, float degrees, Ease ease = Ease::Linear);
TWAction RotateXTo(float duration, float degrees, Ease ease = Ease::Linear);
TWAction RotateYTo(float duration, float degrees, Ease ease = Ease::Linear);
TWAction RotateZTo(float duration, float degrees, Ease ease = Ease::Linear);
TWAction RotateXBy(float duration, float degrees, Ease ease = Ease::Linear);
TWAction RotateYBy(float duration, float degrees, Ease ease = Ease::Linear);
TWAction RotateZBy(float duration, float degrees, Ease ease = Ease::Linear);

TWAction AlphaTo(float duration, float alpha, Ease ease = Ease::Linear);
TWAction Shake(float duration, float strength, Ease ease = Ease::Linear);

// A cubic curve. Each control point lies a share `length` along the way and a share `height` of the distance
// to the side that `dir` picks. The first form is for widgets, the second for scene objects.
TWAction BezierFromTo(float duration, float fromX, float fromY, float toX, float toY, float length1,
                      float height1, float length2, float height2, int dir);
TWAction BezierFromTo(float duration, Vec3 from, Vec3 to, float length1, float height1, float length2,
                      float height2, int dir);
// A scene object follows it in world space. A widget lies in the XY plane, and so turns with Sidescroller2D
// alone.
TWAction Path(float duration, std::vector<Vec3> path, Ease ease = Ease::Linear,
              PathType type = PathType::Linear, PathMode mode = PathMode::Ignore, int resolution = 10);

// How a rolling number is written: 1234, 1.23k, 1,234 (twice), or as diamonds from ten-thousandths.
enum class NumberMode { Plain, Kmbt, Thousands, ThousandDecimals, Award };
// Empty for any other mode.
std::string NumberText(int64_t value, NumberMode mode);

TWAction TextIntFromTo(float duration, int64_t from, int64_t to, NumberMode mode, std::string prefix = "",
                       std::string suffix = "", Ease ease = Ease::Linear);
TWAction NumberFromTo(float duration, float from, float to, std::function<void(float)> step,
                      Ease ease = Ease::Linear);

TWAction Delay(float duration);
TWAction Callback(float duration, std::function<void()> callback);
TWAction Callback(std::function<void()> callback);
// Disposes the widget, or destroys the scene object.
TWAction RemoveSelf(float duration = 0);

// One after another. A delay and loops apply to the whole; an ease does not.
TWAction Sequence(std::vector<TWAction> steps);
TWAction Sequence(const std::same_as<TWAction> auto&... steps) {
  return Sequence(std::vector<TWAction>{steps...});
}

}  // namespace plummet::tw
