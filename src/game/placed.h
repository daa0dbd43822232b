#pragma once

#include "framework/game/systems/game_base.h"

namespace plummet {

// A component that answers for its object's place: the balls and the rings.
class Placed : public GameBase {
 public:
  SceneObject* Parent() const { return Object().Parent(); }
  void Parent(SceneObject* parent) { Object().SetParent(parent); }
  // These two are in the world,
  Vec3 Position() const { return Object().Position(); }
  void Position(Vec3 position) { Object().SetPosition(position); }
  Vec3 Angle() const { return Object().Euler(); }
  void Angle(Vec3 degrees) { Object().SetEuler(degrees); }
  // and this in the parent.
  Vec3 Scale() const { return Object().LocalScale(); }
  void Scale(Vec3 scale) { Object().SetLocalScale(scale); }
};

}  // namespace plummet
