#pragma once

#include <optional>
#include <vector>

#include "platform/physics/physics.h"

namespace plummet {

Bounds LocalBounds(const Collider& collider);
// The corners of a box or a mesh, or the centre of a sphere, in the object's space.
std::vector<Vec3> LocalPoints(const Collider& collider);
bool Overlap(const Bounds& a, const Bounds& b);

// A collider's shape where its object is now, or a loose sphere. It lasts for one question or one step, so
// that the many colliders which nothing comes near cost a box each and no more.
struct PlacedShape {
  // Those of all the colliders in the world, oldest first.
  static std::vector<PlacedShape> All();
  // Nothing for a collider that is off, has no mesh or is shown in the UI.
  static std::optional<PlacedShape> Of(Collider* collider);
  static PlacedShape Sphere(Vec3 center, float radius);

  bool Touches(const PlacedShape& other) const;
  // Nothing when the ray misses or starts inside. Its direction is of length 1.
  std::optional<RayHit> Cast(const Ray& ray) const;

  Collider* collider = nullptr;
  Bounds bounds;
  float radius = 0;  // above 0 for a sphere only
};

}  // namespace plummet
