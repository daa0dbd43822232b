#pragma once

#include "platform/core/numbers/math.h"

namespace plummet::ui {

// A map of the plane: where the two axes point and where the origin lands.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  static Affine Shift(Vec2 by) { return {.origin = by}; }

  Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
  // `inner` first, then this.
  Affine operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
  }
  // A map that flattens the plane has no inverse; its "inverse" sends every point far away.
  Affine Inverse() const;
  // The upright box around a mapped box.
  Rect Around(const Rect& box) const;
  bool IsUpright() const { return x.y == 0 && y.x == 0; }
};

}  // namespace plummet::ui
