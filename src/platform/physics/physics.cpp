/*
 * Answers rays and overlaps by placing the colliders anew and testing them one by one, with
 * nothing kept between calls. A step first lets the simulation move bodies and report solid
 * contacts, then places the shapes again to look for triggers that touch something. What persists
 * is the table of layers that ignore each other and the memory of which trigger pairs touched.
 */
#include "platform/physics/physics.h"

#include "platform/physics/placed_shape.h"
#include "platform/physics/simulation.h"
#include "platform/scene/scene_object.h"

namespace plummet {

// At equal distance the older collider wins, since the list is oldest first and only a smaller
// distance replaces the hit.
std::optional<RayHit> Physics::Raycast(const Ray& ray, const RayFilter& filter) {
  if (ray.direction == Vec3(0)) return std::nullopt;
  const Ray unit{ray.origin, glm::normalize(ray.direction)};
  std::optional<RayHit> nearest;
  for (const PlacedShape& shape : PlacedShape::All()) {
    if (shape.collider == filter.skip || !(filter.layerMask >> shape.collider->Object().layer & 1)) continue;
    const auto hit = shape.Cast(unit);
    if (hit && hit->distance <= filter.maxDistance && (!nearest || hit->distance < nearest->distance))
      nearest = hit;
  }
  return nearest;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius) {
  const PlacedShape sphere = PlacedShape::Sphere(center, radius);
  std::vector<Collider*> touched;
  for (const PlacedShape& shape : PlacedShape::All()) {
    if (sphere.Touches(shape)) touched.push_back(shape.collider);
  }
  return touched;
}

// Both rows are written to keep the table symmetric: for 1 and 3, bit 3 of row 1 and bit 1 of row
// 3.
void Physics::SetLayersCollide(int a, int b, bool collide) {
  for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
    const uint32_t bit = 1u << (other & 31);
    ignored_.at(layer) = collide ? ignored_.at(layer) & ~bit : ignored_.at(layer) | bit;
  }
}

void Physics::Step(float seconds) {
  // A pause leaves the memory of contacts alone, so a pair that still touches afterwards is not
  // reported again.
  if (!simulating) return;
  Single<Simulation>().Step(seconds);
  ReportTriggers();
}

void Physics::ReportTriggers() {
  const std::vector<PlacedShape> shapes = PlacedShape::All();
  // Handlers run only after the search, because they may change the colliders that `shapes` points
  // to.
  std::vector<std::pair<Collider*, Collider*>> begun;
  triggered_.BeginStep();
  for (const PlacedShape& trigger : shapes) {
    if (!trigger.collider->isTrigger) continue;
    const int layer = trigger.collider->Object().layer;
    for (const PlacedShape& other : shapes) {
      if (&other == &trigger || !LayersCollide(layer, other.collider->Object().layer)) continue;
      // Two triggers are met in both orders, but Note sorts the pair and is true just once.
      if (trigger.Touches(other) && triggered_.Note(*trigger.collider, *other.collider)) {
        begun.emplace_back(trigger.collider, other.collider);
      }
    }
  }
  for (const auto& pair : begun) {
    const auto& trigger = pair.first;
    const auto& other = pair.second;
    // An earlier report may have taken either out of the game.
    if (!trigger->IsRunning() || !other->IsRunning()) continue;
    trigger->Object().Notify([&](Component& component) { component.OnTrigger(*other); });
    if (trigger->IsGone() || other->IsGone()) continue;
    other->Object().Notify([&](Component& component) { component.OnTrigger(*trigger); });
  }
}

}  // namespace plummet
