/*
 * Breaks an object into shards that fly apart and vanish. A kShatter message leads to random
 * planes through one point, a kSplit message brings its own, and both end in Split. That cuts the
 * hull, has MakeShard turn each part into a clone with its own hull and mesh, and destroys the
 * whole. GravityControl, which each shard carries, makes the pieces fall faster.
 */
#include "game/effects/shatters.h"

#include <glm/gtc/quaternion.hpp>

#include "framework/game/utilities/game_utilities.h"
#include "game/ball/ball.h"
#include "game/layers.h"
#include "platform/core/data/record.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"

namespace plummet {
namespace {

constexpr float kShardSeconds = 2;
constexpr int kMostScatter = 10;
constexpr float kLift = 10;
constexpr float kShardImpulse = 20;
constexpr Vec3 kExtraGravity{0, -90, 0};

// The bounding box is a rough measure of the part, but for sharing out mass just the ratio counts:
// boxes of 3 and 1 give shares of 0.75 and 0.25.
float BoxVolume(const ConvexHull& part) {
  const Vec3 size = part.GetMesh()->LocalBounds().Size();
  return size.x * size.y * size.z;
}

}  // namespace

void Shatters::OnStart() {
  const auto* renderer = Object().Find<MeshRenderer>();
  const bool known = InternalHullType == HullType::Fast || InternalHullType == HullType::Legacy;
  if (hull.IsEmpty() && renderer && known) hull = ConvexHull(renderer->mesh);
}

void Shatters::OnMessage(std::string_view name, const std::any& argument) {
  if (name == kShatter) Shatter(std::any_cast<Vec3>(argument));
  if (name == kSplit && argument.has_value()) Split(std::any_cast<const std::vector<Plane>&>(argument));
}

Vec3 Shatters::Center() const {
  return Object().PointToWorld(hull.IsEmpty() ? Vec3(0) : hull.GetMesh()->LocalBounds().Center());
}

void Shatters::Shatter(Vec3 point) {
  if (IsLastGeneration()) return;
  // Raised before the split, so that the shards, which are cloned from this object, carry the
  // higher number.
  ++generation;
  std::vector<Plane> planes;
  for (int i = 0; i < cuts; ++i) planes.push_back(Plane::Through(point, Random::Game().UnitVector()));
  Split(planes);
}

void Shatters::Split(const std::vector<Plane>& planes) {
  if (planes.empty() || hull.IsEmpty()) return;
  SceneObject& whole = Object();
  const auto* mapper = whole.Find<UvMapper>();
  if (!mapper) return LogWarning(whole.name + " has no UV mapper, and cannot be split");
  if (SendPreSplitMessage) whole.Send(kPreSplit, planes);

  const std::vector<ConvexHull> parts = Cut(planes, *mapper);
  float volume = 0;
  for (const ConvexHull& part : parts) volume += BoxVolume(part);
  std::vector<Handle<SceneObject>> shards;
  for (const ConvexHull& part : parts)
    shards.emplace_back(MakeShard(part, volume > 0 ? BoxVolume(part) / volume : 1));

  // Sent while the whole still exists, because the message goes to that object.
  if (SendPostSplitMessage) whole.Send(kPostSplit, shards);
  whole.Destroy();
}

std::vector<ConvexHull> Shatters::Cut(const std::vector<Plane>& planes, const UvMapper& mapper) const {
  const SceneObject& whole = Object();
  std::vector<ConvexHull> parts{hull};
  for (const Plane& plane : planes) {
    const Vec3 point = whole.PointToLocal(plane.normal * -plane.distance);
    // A normal is multiplied by the scale where a point is divided by it. With scale (2, 1, 1) and
    // no rotation, a normal along (1, 1, 0) becomes one along (2, 1, 0).
    const Vec3 normal = glm::normalize(glm::inverse(whole.Rotation()) * plane.normal * whole.LocalScale());
    // The loop takes over the old parts and leaves the list empty for the halves. A plane can at
    // most double the count, so 3 planes give up to 8 parts.
    for (const ConvexHull& part : std::exchange(parts, {})) {
      for (const ConvexHull& half : part.Split(point, normal, FillCut, mapper)) {
        if (!half.IsEmpty()) parts.push_back(half);
      }
    }
  }
  return parts;
}

SceneObject& Shatters::MakeShard(const ConvexHull& part, float shareOfMass) const {
  const SceneObject& whole = Object();
  SceneObject& shard = whole.Clone(whole.Parent());
  shard.name = kShardName;
  shard.layer = kLooseLayer;
  shard.SetLocalEuler(Vec3(0));
  shard.Get<Shatters>().hull = part;
  shard.Get<MeshRenderer>().mesh = part.GetMesh();
  if (!shard.Find<GravityControl>()) shard.Add<GravityControl>();
  // The clone of a ball has a Player too, which would go on bouncing and taking contacts if it
  // were not dead.
  if (auto* ball = shard.Find<Player>()) ball->IsDie = true;
  if (auto* collider = shard.Find<Collider>()) {
    collider->SetMesh(part.GetMesh());
    collider->isTrigger = false;
  }
  if (auto* body = shard.Find<RigidBody>()) {
    body->isKinematic = false;
    body->useGravity = true;
    const auto scatter = static_cast<float>(GameUtlis::RandomAmount(-kMostScatter, kMostScatter));
    body->AddImpulse(Vec3(scatter, kLift, 0) * kShardImpulse);
    body->mass *= shareOfMass;
    body->velocity = whole.Get<RigidBody>().VelocityAt(body->WorldCenterOfMass());
  }
  GameUtlis::Waits(shard, kShardSeconds, [shard = Handle(shard)] { shard->Destroy(); });
  return shard;
}

void Shatters::Describe(Record& member) {
  member("generation", generation);
  member("generationLimit", generationLimit);
  member("cuts", cuts);
  member("fillCut", FillCut);
  member("sendPreSplitMessage", SendPreSplitMessage);
  member("sendPostSplitMessage", SendPostSplitMessage);
  member("internalHullType", InternalHullType);
}

// A shard's body has useGravity set as well, so this pull is added to the normal one: with a
// gravity of -10 it falls at 110.
void GravityControl::OnCreate() { _compensate = Physics::Get().gravity + kExtraGravity; }

void GravityControl::OnPhysicsStep() {
  auto* body = Object().Find<RigidBody>();
  if (body && !body->IsSleeping()) body->AddAcceleration(_compensate);
}

}  // namespace plummet
