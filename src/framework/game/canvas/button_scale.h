#pragma once

#include "framework/game/systems/game_base.h"

namespace plummet {

// Shrinks an object of a canvas while it is pressed.
class ButtonScale : public GameBase {
 public:
  void Describe(Record& member) override;

  Vec3 pressScale{0.8f};
  Vec3 normalScale{1};
  float duration = 0.2f;

 private:
  void _Init() override;
};

}  // namespace plummet
