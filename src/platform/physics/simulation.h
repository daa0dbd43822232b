#pragma once

#include <memory>

namespace plummet {

class RigidBody;
class SolidWorld;

// Moves the bodies that are not kinematic. One without a solid collider can meet nothing and simply flies;
// the others, with the colliders that stand near them, go through the solid world.
class Simulation {
 public:
  Simulation();
  ~Simulation();

  void Step(float seconds);

 private:
  static void Fly(RigidBody& body, float seconds);

  std::unique_ptr<SolidWorld> solids_;  // only while there is a solid body
};

}  // namespace plummet
