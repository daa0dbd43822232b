#pragma once

#include "game/placed.h"
#include "platform/core/numbers/color.h"

namespace plummet {

// Bounces the shop's large ball, in the units of the UI. Every ball template carries one, disabled, beside a
// disabled Player and a disabled TrailRenderer.
class PlayerUI : public Placed {
 public:
  // Starts the bouncing, which goes on for as long as the ball lives.
  void MoveHeight();
  void SetEndHeight(float height);

  void Describe(Record& member) override;

  Color _TrirderColor;
  float _StartHeight = 42;  // the local y at the top of a bounce,
  float _EndHeight = -186;  // and at the bottom

 private:
  void _Init() override;
  void MoveDown();
  void Land();
};

}  // namespace plummet
