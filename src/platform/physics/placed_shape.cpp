/*
 * Turns colliders into world-space shapes and tests them against rays and each other. All and Of
 * build a shape from the object's present transform; Touches and Cast first try its bounds and go
 * on to finer work only if those pass. A radius above 0 marks a sphere: its centre is read back
 * from the bounds and its collider is not consulted, which lets a loose sphere have none. Boxes
 * and meshes go back to their collider for corners and faces, so a shape must not outlive it.
 */
#include "platform/physics/placed_shape.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

#include "platform/physics/bullet.h"
#include "platform/scene/model_stage.h"
#include "platform/scene/roster.h"

namespace plummet {
namespace {

// Faces stand this far out for a ray, so that none slips through the seam between two neighbours.
constexpr float kSkin = 1e-4f;

// The shape without a sphere's radius, around an origin near it to keep the numbers small.
btConvexHullShape Core(const PlacedShape& shape, Vec3 origin) {
  // Leaving out the radius makes a sphere a single point; Touches adds the radii back when it
  // compares the distance.
  btConvexHullShape core;
  if (shape.radius > 0) {
    core.addPoint(ToBullet(shape.bounds.Center() - origin), false);
  } else {
    const SceneObject& object = shape.collider->Object();
    for (Vec3 point : LocalPoints(*shape.collider))
      core.addPoint(ToBullet(object.PointToWorld(point) - origin), false);
  }
  return core;
}

// In the object's space, facing out.
std::vector<Plane> Faces(const Collider& collider) {
  std::vector<Plane> faces;
  if (collider.shape == Collider::Shape::Box) {
    const Bounds box = LocalBounds(collider);
    for (Vec3 axis : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}) {
      faces.insert(faces.end(), {Plane::Through(box.max, axis), Plane::Through(box.min, -axis)});
    }
    return faces;
  }
  const Mesh& mesh = *collider.mesh;
  const auto corner = [&](size_t i) { return mesh.Vertices()[mesh.Indices()[i]].position; };
  for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
    const Vec3 front = glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i));
    // A sliver's plane is mostly rounding error.
    if (glm::length(front) > 1e-4f) faces.push_back(Plane::Through(corner(i), glm::normalize(front)));
  }
  return faces;
}

// Takes the nearer end of the chord: with the centre 10 along the ray, 3 aside and a radius of 5,
// half the chord is 4 and the hit lies at 6.
std::optional<RayHit> CastAtSphere(const Ray& ray, Vec3 center, float radius) {
  const Vec3 toCenter = center - ray.origin;
  const float along = glm::dot(toCenter, ray.direction);
  const float miss = glm::length(toCenter - ray.direction * along);
  if (glm::length(toCenter) <= radius || along < 0 || miss > radius) return std::nullopt;
  const float distance = along - std::sqrt(radius * radius - miss * miss);
  return RayHit{.normal = (ray.direction * distance - toCenter) / radius, .distance = distance};
}

// Clips the ray against each face: it enters the hull at the farthest plane crossed inwards,
// leaves at the nearest crossed outwards, and misses if it leaves first. With no plane in front of
// the origin there is no entry, which is how a start inside gives nothing.
std::optional<RayHit> CastAtFaces(const Ray& ray, const Collider& collider) {
  const Mat4 toLocal = glm::inverse(collider.Object().ToWorld());
  // The local direction is not normalized, so distances stay in world units: at scale 2 a length
  // of 1 becomes 0.5, and a face 3 away locally is hit at 6.
  const Vec3 origin = toLocal * Vec4(ray.origin, 1), direction = toLocal * Vec4(ray.direction, 0);
  std::optional<RayHit> entry;
  float exit = std::numeric_limits<float>::infinity();
  for (const Plane& face : Faces(collider)) {
    const float outside = glm::dot(face.normal, origin) + face.distance - kSkin;
    const float approach = -glm::dot(face.normal, direction);
    if (outside > 0) {
      if (approach <= 0) return std::nullopt;
      const float distance = outside / approach;
      if (!entry || distance > entry->distance) entry = RayHit{.normal = face.normal, .distance = distance};
    } else if (approach < 0) {
      exit = std::min(exit, outside / approach);
    }
  }
  if (!entry || entry->distance > exit) return std::nullopt;
  // Multiplying from the left applies the inverse transpose, which keeps the normal perpendicular
  // to its face under uneven scale.
  entry->normal = glm::normalize(entry->normal * glm::mat3(toLocal));
  return entry;
}

}  // namespace

Bounds LocalBounds(const Collider& collider) {
  if (collider.shape == Collider::Shape::Mesh) return collider.mesh ? collider.mesh->LocalBounds() : Bounds{};
  const Vec3 half = collider.shape == Collider::Shape::Box ? collider.size / 2.0f : Vec3(collider.radius);
  return {collider.center - half, collider.center + half};
}

// A mesh collider must have its mesh here; LocalBounds accepts one without.
std::vector<Vec3> LocalPoints(const Collider& collider) {
  std::vector<Vec3> points;
  if (collider.shape == Collider::Shape::Sphere) return {collider.center};
  if (collider.shape == Collider::Shape::Box) {
    // Each bit of i picks a side of one axis: 5 gives +x, -y, +z.
    for (int i = 0; i < 8; ++i)
      points.push_back(collider.center + collider.size * (Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f));
  } else {
    for (const Vertex& vertex : collider.mesh->Vertices()) points.push_back(vertex.position);
  }
  return points;
}

bool Overlap(const Bounds& a, const Bounds& b) {
  return a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.x <= b.max.x && b.min.x <= a.max.x &&
         a.min.z <= b.max.z && b.min.z <= a.max.z;
}

std::vector<PlacedShape> PlacedShape::All() {
  const auto colliders = Roster<Collider>::All();
  std::vector<PlacedShape> shapes;
  shapes.reserve(colliders.size());
  for (Collider* collider : colliders) {
    if (const auto shape = Of(collider)) shapes.push_back(*shape);
  }
  return shapes;
}

std::optional<PlacedShape> PlacedShape::Of(Collider* collider) {
  if (!collider || !collider->IsRunning() || IsOnModelStage(collider->Object())) return std::nullopt;
  const SceneObject& object = collider->Object();
  if (collider->shape == Collider::Shape::Sphere) {
    // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at (1, -3, 2)
    // becomes 1.5.
    const Vec3 scale = collider->scaled ? glm::abs(object.Scale()) : Vec3(1);
    PlacedShape sphere = Sphere(object.PointToWorld(collider->center),
                                collider->radius * std::max({scale.x, scale.y, scale.z}));
    sphere.collider = collider;
    return sphere;
  }
  if (collider->shape == Collider::Shape::Mesh && (!collider->mesh || collider->mesh->Indices().empty())) {
    return std::nullopt;
  }
  return PlacedShape{collider, Transformed(LocalBounds(*collider), object.ToWorld())};
}

PlacedShape PlacedShape::Sphere(Vec3 center, float radius) {
  // The floor keeps a sphere of radius 0 from passing for a hull.
  radius = std::max(radius, kSkin);
  return {nullptr, Grown({center, center}, radius), radius};
}

bool PlacedShape::Touches(const PlacedShape& other) const {
  if (!Overlap(bounds, other.bounds)) return false;
  const Vec3 apart = other.bounds.Center() - bounds.Center();
  // True without the solver when the other's bounds lie wholly inside this sphere; for a hull,
  // with its radius of 0, it never holds.
  if (glm::length(apart) + glm::length(other.bounds.Size()) / 2 < radius) return true;
  const btConvexHullShape a = Core(*this, bounds.Center()), b = Core(other, bounds.Center());
  const btTransform& unmoved = btTransform::getIdentity();
  btGjkEpaSolver2::sResults gap;
  // `apart` is the solver's first guess at a direction. A false result means that the cores
  // themselves overlap.
  const bool separate = btGjkEpaSolver2::Distance(&a, unmoved, &b, unmoved, ToBullet(apart), gap);
  return !separate || gap.distance <= radius + other.radius;
}

std::optional<RayHit> PlacedShape::Cast(const Ray& ray) const {
  const Vec3 center = bounds.Center();
  // With a direction of length 1, this is the distance from the ray's line to the centre.
  const float miss = glm::length(glm::cross(center - ray.origin, ray.direction));
  if (miss > glm::length(bounds.Size()) / 2) return std::nullopt;
  auto hit = radius > 0 ? CastAtSphere(ray, center, radius) : CastAtFaces(ray, *collider);
  if (hit) {
    hit->collider = collider;
    hit->point = ray.origin + ray.direction * hit->distance;
  }
  return hit;
}

}  // namespace plummet
