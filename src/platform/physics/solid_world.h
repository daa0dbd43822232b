#pragma once

#include <memory>
#include <vector>

#include "platform/physics/bullet.h"
#include "platform/physics/placed_shape.h"

namespace plummet {

class RigidBody;

// The physics library's world. The scene is the truth: before each step it is told where everything is, and
// whatever it was not told of leaves it.
class SolidWorld {
 public:
  SolidWorld();
  ~SolidWorld();

  // Without a body, the shape is an obstacle that nothing moves.
  void Place(const PlacedShape& shape, const RigidBody* body);
  // Answers with the collisions that began, once from each side.
  std::vector<Collision> Step(float seconds);
  // Moves a body to where the step left it. True when it has come to rest.
  bool Fetch(const Collider& collider, RigidBody& body) const;

 private:
  struct Solid;

  Solid* Find(const Collider& collider) const;
  std::vector<Collision> NewCollisions();

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  std::vector<std::unique_ptr<Solid>> solids_;
  ContactMemory touching_;
};

}  // namespace plummet
