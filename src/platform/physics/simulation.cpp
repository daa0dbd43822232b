/*
 * Each step applies the gathered pushes to the bodies, caps their speed and sorts them: those with
 * a solid collider go into the solid world, the rest fly at once. Obstacles within reach,
 * kinematic bodies among them, are then placed too, the world takes its step, and the results are
 * copied back before any contact is reported.
 */
#include "platform/physics/simulation.h"

#include <glm/ext/quaternion_trigonometric.hpp>

#include <algorithm>

#include "platform/physics/rigid_body.h"
#include "platform/physics/solid_world.h"
#include "platform/scene/model_stage.h"
#include "platform/scene/roster.h"

namespace plummet {
namespace {

// Room for what the reach in MayMeet leaves out, such as the speed that gravity adds during the
// step.
constexpr float kReachMargin = 0.25f;

struct Mover {
  RigidBody* body;
  PlacedShape shape;

  bool MayMeet(const PlacedShape& other, float seconds) const {
    // At speed 10 and a step of 0.02 the bounds grow by 0.2 + 0.25 on each side.
    const Bounds reach = Grown(shape.bounds, glm::length(body->velocity) * seconds + kReachMargin);
    return Overlap(reach, other.bounds) &&
           Physics::Get().LayersCollide(body->Object().layer, other.collider->Object().layer);
  }
};

void Report(const Collision& collision) {
  Collider* own = collision.contacts.front().own.Get();
  if (own && collision.other)
    own->Object().Notify([&](Component& component) { component.OnCollision(collision); });
}

}  // namespace

// Defined here because the header knows SolidWorld by name only, and unique_ptr needs the whole
// type to delete it.
Simulation::Simulation() = default;
Simulation::~Simulation() = default;

void Simulation::Step(float seconds) {
  std::vector<Mover> movers;
  for (RigidBody* body : Roster<RigidBody>::All()) {
    if (body->isKinematic || IsOnModelStage(body->Object())) continue;
    body->velocity += std::exchange(body->kick_, Vec3(0));
    const float speed = glm::length(body->velocity);
    if (speed > body->maxSpeed) body->velocity *= body->maxSpeed / speed;
    const auto shape = PlacedShape::Of(body->Object().Find<Collider>());
    if (shape && !shape->collider->isTrigger) {
      movers.push_back({body, *shape});
    } else {
      Fly(*body, seconds);
    }
  }
  // The contacts that the solid world remembers go with it.
  if (movers.empty()) return solids_.reset();

  if (!solids_) solids_ = std::make_unique<SolidWorld>();
  for (const Mover& mover : movers) solids_->Place(mover.shape, mover.body);
  for (const PlacedShape& shape : PlacedShape::All()) {
    // A mover placed again without its body would lose its mass and be rebuilt as an obstacle.
    const auto isIt = [&](const Mover& mover) { return mover.shape.collider == shape.collider; };
    const auto mayMeet = [&](const Mover& mover) { return mover.MayMeet(shape, seconds); };
    if (!shape.collider->isTrigger && std::ranges::none_of(movers, isIt) &&
        std::ranges::any_of(movers, mayMeet)) {
      solids_->Place(shape, nullptr);
    }
  }
  const std::vector<Collision> begun = solids_->Step(seconds);
  // All results are fetched before the first report, since a handler may remove bodies and
  // colliders that `movers` points to.
  for (const Mover& mover : movers)
    mover.body->sleeping_ = solids_->Fetch(*mover.shape.collider, *mover.body);
  for (const Collision& collision : begun) Report(collision);
}

void Simulation::Fly(RigidBody& body, float seconds) {
  body.sleeping_ = false;
  if (body.useGravity) body.velocity += Physics::Get().gravity * seconds;
  SceneObject& object = body.Object();
  object.SetPosition(object.Position() + body.velocity * seconds);
  const float spin = glm::length(body.angularVelocity);
  if (spin == 0) return;
  const Quat turn = glm::angleAxis(glm::radians(spin * seconds), body.angularVelocity / spin);
  object.SetRotation(glm::normalize(turn * object.Rotation()));
}

}  // namespace plummet
