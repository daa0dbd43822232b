#include "platform/core/numbers/math.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace plummet {

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  Vec3 angles(std::atan2(-forward.y, level), std::atan2(forward.x, forward.z),
              std::atan2(axes[0].y, axes[1].y));
  // Looking straight up or down, y and z turn about the same line; y takes it all.
  if (level < 1e-4f) angles = {angles.x, std::atan2(-axes[0].z, axes[0].x), 0};

  Vec3 degrees = glm::degrees(angles);
  for (int i = 0; i < 3; ++i) {
    if (degrees[i] < 0) degrees[i] = degrees[i] > -1e-4f ? 0 : degrees[i] + 360;
  }
  return degrees;
}

}  // namespace plummet
