#include <array>

#include "framework/app/tweens/target.h"
#include "framework/app/tweens/tw.h"

namespace plummet::tw {
namespace {

// The end value of each axis that a tween drives; the others are left to whoever else moves them.
using Goal = std::array<std::optional<float>, 3>;
constexpr std::nullopt_t kKeep = std::nullopt;

enum Reach { kTo, kBy };

Tween Drive(const Target& target, const TWAction& action, Moved property, Goal goal, Reach reach) {
  const auto set = [=](Vec3 value) {
    Vec3 merged = property.get();
    for (int axis = 0; axis < 3; ++axis) {
      if (goal[axis]) merged[axis] = value[axis];
    }
    property.set(merged);
  };
  const Vec3 end(goal[0].value_or(0), goal[1].value_or(0), goal[2].value_or(0));
  const Tween tween = action.Configure(Tween::To(target.owner, property.get, set, end, action.duration));
  return reach == kBy ? tween.SetRelative() : tween;
}

TWAction Move(float duration, Reach reach, Goal goal, Ease ease) {
  return {duration, ease, [=](const Target& target, const TWAction& action) {
            return Drive(target, action, target.Position(), goal, reach);
          }};
}

TWAction Scale(float duration, Reach reach, Goal goal, Ease ease) {
  return UnlessBody(duration, ease, [=](const Target& target, const TWAction& action) {
    return Drive(target, action, target.Scale(), goal, reach);
  });
}

TWAction Rotate(float duration, Reach reach, std::optional<Axis> axis, float degrees, Ease ease) {
  return UnlessBody(duration, ease, [=](const Target& target, const TWAction& action) {
    if (target.object && !axis) return Tween();
    return Drive(target, action, target.Rotation(axis.value_or(Axis::Z)), {degrees}, reach);
  });
}

}  // namespace

TWAction MoveTo(float t, Vec2 position, Ease ease) { return MoveTo(t, position.x, position.y, ease); }
TWAction MoveTo(float t, float x, float y, Ease ease) { return Move(t, kTo, {x, y, kKeep}, ease); }
TWAction MoveTo(float t, float x, float y, float z, Ease ease) { return Move(t, kTo, {x, y, z}, ease); }
TWAction MoveBy(float t, Vec2 offset, Ease ease) { return MoveBy(t, offset.x, offset.y, ease); }
TWAction MoveBy(float t, float x, float y, Ease ease) { return Move(t, kBy, {x, y, kKeep}, ease); }
TWAction MoveBy(float t, float x, float y, float z, Ease ease) { return Move(t, kBy, {x, y, z}, ease); }
TWAction MoveToX(float t, float x, Ease ease) { return Move(t, kTo, {x, kKeep, kKeep}, ease); }
TWAction MoveToY(float t, float y, Ease ease) { return Move(t, kTo, {kKeep, y, kKeep}, ease); }
TWAction MoveToZ(float t, float z, Ease ease) { return Move(t, kTo, {kKeep, kKeep, z}, ease); }
TWAction MoveByX(float t, float x, Ease ease) { return Move(t, kBy, {x, kKeep, kKeep}, ease); }
TWAction MoveByY(float t, float y, Ease ease) { return Move(t, kBy, {kKeep, y, kKeep}, ease); }
TWAction MoveByZ(float t, float z, Ease ease) { return Move(t, kBy, {kKeep, kKeep, z}, ease); }

TWAction ScaleTo(float t, float scale, Ease ease) { return ScaleTo(t, scale, scale, scale, ease); }
TWAction ScaleTo(float t, Vec2 scale, Ease ease) { return ScaleTo(t, scale.x, scale.y, ease); }
TWAction ScaleTo(float t, float x, float y, Ease ease) { return ScaleTo(t, x, y, 1, ease); }
TWAction ScaleTo(float t, float x, float y, float z, Ease ease) { return Scale(t, kTo, {x, y, z}, ease); }
TWAction ScaleBy(float t, float scale, Ease ease) { return ScaleBy(t, scale, scale, scale, ease); }
TWAction ScaleBy(float t, Vec2 scale, Ease ease) { return ScaleBy(t, scale.x, scale.y, ease); }
TWAction ScaleBy(float t, float x, float y, Ease ease) { return Scale(t, kBy, {x, y, kKeep}, ease); }
TWAction ScaleBy(float t, float x, float y, float z, Ease ease) { return Scale(t, kBy, {x, y, z}, ease); }

TWAction RotateTo(float t, float degrees, Ease ease) { return Rotate(t, kTo, {}, degrees, ease); }
TWAction RotateBy(float t, float degrees, Ease ease) { return Rotate(t, kBy, {}, degrees, ease); }
TWAction RotateXTo(float t, float degrees, Ease ease) { return Rotate(t, kTo, Axis::X, degrees, ease); }
TWAction RotateYTo(float t, float degrees, Ease ease) { return Rotate(t, kTo, Axis::Y, degrees, ease); }
TWAction RotateZTo(float t, float degrees, Ease ease) { return Rotate(t, kTo, Axis::Z, degrees, ease); }
TWAction RotateXBy(float t, float degrees, Ease ease) { return Rotate(t, kBy, Axis::X, degrees, ease); }
TWAction RotateYBy(float t, float degrees, Ease ease) { return Rotate(t, kBy, Axis::Y, degrees, ease); }
TWAction RotateZBy(float t, float degrees, Ease ease) { return Rotate(t, kBy, Axis::Z, degrees, ease); }

TWAction AlphaTo(float duration, float alpha, Ease ease) {
  return UnlessBody(duration, ease, [=](const Target& target, const TWAction& action) {
    return Drive(target, action, target.Alpha(), {alpha}, kTo);
  });
}

}  // namespace plummet::tw
