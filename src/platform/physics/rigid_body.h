#pragma once

#include "platform/core/numbers/math.h"
#include "platform/scene/component.h"

namespace plummet {

// Lets the simulation move an object, with the shape of the object's collider if that is enabled and solid.
// A kinematic body moves only as the game moves it, and ignores every push.
class RigidBody : public Component {
 public:
  static constexpr float kLeastMass = 1e-4f;

  Vec3 Position() const;
  void MovePosition(Vec3 position);
  Vec3 WorldCenterOfMass() const;
  Vec3 VelocityAt(Vec3 worldPoint) const;
  bool IsSleeping() const { return sleeping_; }

  // Pushes act in the next physics step, on top of the velocity then; forces last for that one step.
  void AddImpulse(Vec3 impulse);
  void AddForce(Vec3 force);
  void AddAcceleration(Vec3 acceleration);
  // Away from the centre, fading to nothing at the radius.
  void AddExplosionForce(float force, Vec3 center, float radius);

  void Describe(Record& member) override;
  void OnEnable() override;
  void OnDisable() override;

  bool isKinematic = false;
  bool useGravity = true;
  float mass = 1;
  float bounciness = 0;
  float maxSpeed = 1000;  // no push makes it faster
  Vec3 velocity{0};
  Vec3 angularVelocity{0};  // degrees a second

 private:
  friend class Simulation;

  Vec3 kick_{0};  // the change of velocity that the pushes add up to
  bool sleeping_ = false;
};

}  // namespace plummet
