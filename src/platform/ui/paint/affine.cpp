/*
 * Inverts maps and bounds mapped boxes, working from the two axes and the origin.
 */
#include "platform/ui/paint/affine.h"

#include <cmath>

namespace plummet::ui {

Affine Affine::Inverse() const {
  const float area = x.x * y.y - x.y * y.x;
  if (std::abs(area) < 1e-12f) return {Vec2(0), Vec2(0), Vec2(-1e9f)};
  Affine inverse{Vec2(y.y, -x.y) / area, Vec2(-y.x, x.x) / area};
  // The inverse's own origin is still zero here, so only its axes act.
  inverse.origin = -inverse(origin);
  return inverse;
}

Rect Affine::Around(const Rect& box) const {
  const Vec2 size = glm::abs(x * box.size.x) + glm::abs(y * box.size.y);
  return {(*this)(box.Center()) - size * 0.5f, size};
}

}  // namespace plummet::ui
