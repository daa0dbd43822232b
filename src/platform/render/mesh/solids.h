#pragma once

#include <vector>

#include "platform/render/mesh/mesh.h"

// Closed shapes around the origin, with y up. Corners gentler than about 40 degrees are shaded round.
namespace plummet {

// The point at an angle from +y towards +x on the unit circle.
Vec2 OnCircle(float degrees);

// A convex outline of (x, z) points raised to a slab, with its upper edge bevelled.
Geometry Prism(std::vector<Vec2> outline, float height, float bevel);
// A profile of (radius, y) points, listed from the bottom up the outside, turned about y. A picture wraps
// once around it, with its middle facing -z.
Geometry Lathe(const std::vector<Vec2>& profile, int segments);
Geometry RoundedBox(Vec3 size, float rounding);

}  // namespace plummet
