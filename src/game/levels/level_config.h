#pragma once

#include <vector>

#include "platform/core/numbers/color.h"
#include "platform/core/scope.h"

namespace plummet {

// A run of equal blocks in a tower.
struct Segment {
  int shape = 0;
  int pattern = 0;  // a row of the shape's table
  int layers = 0;

  bool operator==(const Segment&) const = default;
};

// The parameters and colours of the level being played. Speeds are per physics step, the spin per frame.
struct LevelConfig {
  static LevelConfig& Current() { return Single<LevelConfig>(); }

  std::vector<Segment> BlockConfig;  // from the bottom up
  float RotateSpeed = 1;
  float Rad = 1;        // the ball's z
  float Angle = 1;      // the height from one block to the next
  float AngleDiff = 1;  // the turn from one block to the next
  float BlockDownSpeed = 0.007f;
  float BumpHeight = 0.6f;
  float PushDownSpeed = 0.05f;

  plummet::Color Color{1, 0, 0, 1};
  plummet::Color DepthColor{1, 1, 1, 1};
  plummet::Color BGSColor{0.15f, 0.15f, 0.15f, 1};
  plummet::Color BGEColor{0.15f, 0.15f, 0.15f, 1};
};

// What is the same in every level.
struct GameConfig {
  // The fire gauge: its gain for each break past the first MinPowerCount in a row, and its loss every
  // ReduceTime seconds after a release and in power mode.
  static constexpr float AddFirePecent = 0.07f;
  static constexpr float MinPowerCount = 5;
  static constexpr float ReduceTime = 0.1f;
  static constexpr float ReduceirePecent = 0.02f;
  static constexpr float PowReduceirePecent = 0.05f;

  static constexpr float GroundHeight = 1;     // of the lowest block
  static constexpr float ScaleHeight = 10.5f;  // of the camera, above the top block
};

}  // namespace plummet
