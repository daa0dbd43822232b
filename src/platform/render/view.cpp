/*
 * Turns billboards towards the viewer and tests boxes against the six sides of a view.
 */
#include "platform/render/view.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/render/quality.h"

namespace plummet {

Quat View::Facing(Vec3 point) const {
  // At the eye itself there is no direction to normalize.
  if (!Quality::Get().billboardsFaceCameraPosition || point == eye) return rotation;
  return Quat(rotation * Vec3(0, 0, 1), glm::normalize(point - eye)) * rotation;
}

Frustum::Frustum(const Mat4& toClip) {
  // A point is inside when its clip x, y and z each lie between -w and w, so each side is the w
  // row plus or minus another row.
  const Mat4 rows = glm::transpose(toClip);
  // The bottom comes first, since that is where a tower leaves the view.
  sides_ = {rows[3] + rows[1], rows[3] - rows[1], rows[3] + rows[0],
            rows[3] - rows[0], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& bounds) const {
  for (const Vec4& side : sides_) {
    // Takes the corner furthest towards the inside; if even that one is outside, the whole box is.
    const float furthest = side.x * (side.x > 0 ? bounds.max.x : bounds.min.x) +
                           side.y * (side.y > 0 ? bounds.max.y : bounds.min.y) +
                           side.z * (side.z > 0 ? bounds.max.z : bounds.min.z);
    if (furthest + side.w < 0) return false;
  }
  return true;
}

}  // namespace plummet
