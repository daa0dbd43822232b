/*
 * Gathers pushes as one change of velocity, kick_, which Simulation::Step adds to the velocity and
 * clears. Impulses, forces and explosions all end in that sum. The roster is where the simulation
 * finds its bodies, so one that is off is not moved.
 */
#include "platform/physics/rigid_body.h"

#include <algorithm>

#include "platform/core/data/record.h"
#include "platform/core/time.h"
#include "platform/physics/placed_shape.h"
#include "platform/scene/roster.h"
#include "platform/scene/scene_object.h"

namespace plummet {

Vec3 RigidBody::Position() const { return Object().Position(); }
void RigidBody::MovePosition(Vec3 position) { Object().SetPosition(position); }

Vec3 RigidBody::WorldCenterOfMass() const {
  const Collider* collider = Object().Find<Collider>();
  return collider ? Object().PointToWorld(LocalBounds(*collider).Center()) : Position();
}

// A turn of 180 degrees a second about y gives a point 2 along x a speed of about 6.28 towards -z.
Vec3 RigidBody::VelocityAt(Vec3 worldPoint) const {
  return velocity + glm::cross(glm::radians(angularVelocity), worldPoint - WorldCenterOfMass());
}

void RigidBody::AddImpulse(Vec3 impulse) {
  if (!isKinematic) kick_ += impulse / std::max(mass, kLeastMass);
}

void RigidBody::AddForce(Vec3 force) { AddImpulse(force * Time::kPhysicsStep); }

void RigidBody::AddAcceleration(Vec3 acceleration) {
  if (!isKinematic) kick_ += acceleration * Time::kPhysicsStep;
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius) {
  if (isKinematic) return;
  const Vec3 away = WorldCenterOfMass() - center;
  const float distance = glm::length(away);
  // This also turns away a radius of 0, by which the last line divides.
  if (distance >= radius) return;
  // Fades linearly: force 100 at distance 1 of radius 4 gives 75. At the very centre the push goes
  // straight up.
  AddForce((distance > 0 ? away / distance : Vec3(0, 1, 0)) * force * (1 - distance / radius));
}

void RigidBody::Describe(Record& member) {
  member("isKinematic", isKinematic);
  member("useGravity", useGravity);
  member("mass", mass);
  member("bounciness", bounciness);
  member("maxSpeed", maxSpeed);
}

void RigidBody::OnEnable() {
  // Pushes received while it was off are dropped.
  kick_ = Vec3(0);
  Roster<RigidBody>::Join(*this);
}

void RigidBody::OnDisable() { Roster<RigidBody>::Leave(*this); }

}  // namespace plummet
