#pragma once

#include <cmath>

#include "platform/scene/scene_object.h"

namespace plummet {

// An object's size as one number, which squashing and stretching hardly change.
inline float EffectScale(const SceneObject& object) {
  const Vec3 scale = object.Scale();
  return std::cbrt(std::abs(scale.x * scale.y * scale.z));
}

}  // namespace plummet
