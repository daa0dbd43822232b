#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/core/scope.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_memory.h"

namespace plummet {

struct RayHit {
  Handle<Collider> collider;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

struct RayFilter {
  float maxDistance = std::numeric_limits<float>::infinity();
  uint32_t layerMask = ~0u;
  const Collider* skip = nullptr;
};

// The rules of the physical world and the questions it answers. Answers hold for where objects are now, not
// where they were at the last step.
class Physics {
 public:
  static Physics& Get() { return Single<Physics>(); }

  // The nearest collider on the ray, triggers included, but not one that the ray starts inside.
  static std::optional<RayHit> Raycast(const Ray& ray, const RayFilter& filter = {});
  static std::vector<Collider*> OverlapSphere(Vec3 center, float radius);

  // For solid contacts and triggers alike. At first every layer meets every other.
  void SetLayersCollide(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const { return LayersMet(a) >> b & 1; }
  uint32_t LayersMet(int layer) const { return ~ignored_.at(layer); }

  // For the engine: moves the bodies, then reports the contacts that began.
  void Step(float seconds);

  Vec3 gravity{0, -9.81f, 0};
  // While false, bodies stand still and no contact is reported.
  bool simulating = true;

 private:
  void ReportTriggers();

  std::array<uint32_t, 32> ignored_{};
  ContactMemory triggered_;
};

}  // namespace plummet
