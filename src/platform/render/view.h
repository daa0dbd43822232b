#pragma once

#include <array>

#include "platform/core/numbers/math.h"

namespace plummet {

// From where, and through what, something is drawn.
struct View {
  Mat4 toClip{1};
  Vec3 eye{0};
  Quat rotation{1, 0, 0, 0};
  float alpha = 1;
  // In the UI there is no tower for the depth colour to run down.
  bool inWorld = true;

  // The turn of a billboard that stands at a point.
  Quat Facing(Vec3 point) const;
};

// The part of space that a view shows.
class Frustum {
 public:
  explicit Frustum(const Mat4& toClip);

  // May say yes to a box just outside a corner.
  bool Touches(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> sides_;
};

}  // namespace plummet
