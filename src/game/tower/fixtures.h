#pragma once

#include "framework/game/systems/game_base.h"

namespace plummet {

// The column in the middle of the tower.
class Pillars : public GameBase {
 public:
  void RefreshLevelConfig(float Height) { Object().SetLocalScale({1, Height, 1}); }
  void DestorySelf() { Object().Destroy(); }
};

// Turns its object by so many degrees a frame. It sits on the game root.
class RotateTools : public GameBase {
 public:
  float Speed = 1;

 private:
  void _Update() override;
};

// The main scene's light, which the shop turns towards its balls.
class Light : public Component {
 public:
  // Throws until the main scene has started.
  static Light& Ins();

  void SetRoatation(Vec3 euler) { Object().SetEuler(euler); }

 private:
  void OnStart() override;
};

}  // namespace plummet
