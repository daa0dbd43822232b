/*
 * Makes the actions that move a target along a curve or a path, or shake it. The Bezier functions
 * work out their curve once, when the action is made, and Follow then plays it on each target; one
 * serves widgets and the other objects. A target of the wrong kind gets an empty tween.
 */
#include <glm/ext/vector_double3.hpp>

#include <algorithm>

#include "framework/app/tweens/target.h"
#include "framework/app/tweens/tw.h"

namespace plummet::tw {
namespace {

struct Cubic {
  // The sum is done in doubles and narrowed only at the end. Shares 0 and 1 give exactly `from`
  // and `to`.
  Vec3 At(double t) const {
    const double s = 1 - t;
    return s * s * s * from + 3 * t * s * s * control1 + 3 * s * t * t * control2 + t * t * t * to;
  }

  glm::dvec3 from, control1, control2, to;
};

// Each bend is a share along the way and a share of `side`.
Cubic Bent(Vec3 from, Vec3 to, Vec3 side, Vec2 bend1, Vec2 bend2) {
  // From (0, 0) to (100, 0) with the side (0, 100), a bend of (0.25, 0.5) puts the control point
  // at (25, 50).
  const auto control = [&](Vec2 bend) { return from + bend.x * (to - from) + bend.y * side; };
  return {from, control(bend1), control(bend2), to};
}

Tween Follow(const Cubic& curve, const Target& target, const TWAction& action) {
  const auto show = [curve, position = target.Position()](float share) { position.set(curve.At(share)); };
  // Set after Configure, so it overrides the action's own loop count: a curve plays once.
  return action.Configure(Tween::FromTo(target.owner, 0.0f, 1.0f, action.duration, show)).SetLoops(0);
}

// At a right angle to the way, and as long.
Vec3 Beside(Vec3 way) {
  const Vec3 level(-way.y, way.x, 0);
  // A way along z, or of no length, has no level part to normalize, so the y axis stands in. A way
  // of (3, 4, 12) gives (-10.4, 7.8, 0), which is 13 long like the way.
  return glm::length(way) * (level == Vec3(0) ? Vec3(0, 1, 0) : glm::normalize(level));
}

}  // namespace

TWAction BezierFromTo(float duration, float fromX, float fromY, float toX, float toY, float length1,
                      float height1, float length2, float height2, int dir) {
  const Vec3 side = Vec3(fromY - toY, toX - fromX, 0) * (dir >= 0 ? 1.0f : -1.0f);
  const Cubic curve = Bent({fromX, fromY, 0}, {toX, toY, 0}, side, {length1, height1}, {length2, height2});
  return UnlessBody(duration, Ease::Linear, [=](const Target& target, const TWAction& action) {
    return target.widget ? Follow(curve, target, action) : Tween();
  });
}

TWAction BezierFromTo(float duration, Vec3 from, Vec3 to, float length1, float height1, float length2,
                      float height2, int dir) {
  // The sign works the other way round than in the flat version: a positive dir flips the side
  // here, a negative one does there.
  const Vec3 side = Beside(to - from) * (dir <= 0 ? 1.0f : -1.0f);
  const Cubic curve = Bent(from, to, side, {length1, height1}, {length2, height2});
  return UnlessBody(duration, Ease::Linear, [=](const Target& target, const TWAction& action) {
    return target.object ? Follow(curve, target, action) : Tween();
  });
}

TWAction Path(float duration, std::vector<Vec3> path, Ease ease, PathType type, PathMode mode,
              int resolution) {
  return UnlessBody(duration, ease, [=](const Target& target, const TWAction& action) {
    // On a widget, Sidescroller2D is the only mode that is kept.
    const PathMode turn = target.widget && mode != PathMode::Sidescroller2D ? PathMode::Ignore : mode;
    return action.Configure(TweenPath(target.owner, target.WorldPosition(), path, type,
                                      std::max(resolution, 1), action.duration, turn,
                                      target.WorldRotation()));
  });
}

TWAction Shake(float duration, float strength, Ease ease) {
  return UnlessBody(duration, ease, [=](const Target& target, const TWAction& action) {
    // The namespace is needed because the plain name means this function here.
    const plummet::Shake shake{.strength = strength, .flat = static_cast<bool>(target.widget)};
    return action.Configure(TweenShake(target.owner, target.Position(), shake, action.duration));
  });
}

}  // namespace plummet::tw
