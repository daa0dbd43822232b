#pragma once

#include <vector>

#include "platform/tween/tween.h"

namespace plummet {

// The position that a shake or a path moves.
struct Moved {
  std::function<Vec3()> get;
  std::function<void(Vec3)> set;
};

struct Shake {
  float strength = 1;
  int vibrato = 10;       // swings a second
  float randomness = 90;  // degrees by which a swing may miss the opposite of the last one
  bool flat = false;      // leave z alone
};

// Swings about the starting point, fading out, and ends on it. Linear unless another ease is set.
Tween TweenShake(Owner owner, Moved moved, Shake shake, float seconds);

// A CubicBezier path lists each waypoint followed by the two control points that lead to it.
enum class PathType { Linear, CatmullRom, CubicBezier };

// From the current position through the waypoints at an even speed; `resolution` is the number of straight
// pieces that stand for each curved segment.
Tween TweenPath(Owner owner, Moved moved, std::vector<Vec3> waypoints, PathType type, int resolution,
                float seconds);

}  // namespace plummet
