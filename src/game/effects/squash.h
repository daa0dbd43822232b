#pragma once

#include <initializer_list>

#include "platform/scene/object_tweens.h"

namespace plummet {

// Takes an object through the given scales, one after another.
inline Tween Squash(SceneObject& object, float secondsEach, std::initializer_list<Vec3> scales) {
  const Tween run = Tween::Sequence(object);
  for (const Vec3& scale : scales) run.Append(TweenLocalScale(object, scale, secondsEach));
  return run;
}

}  // namespace plummet
