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

// The rotation that a path turns.
struct Turned {
  std::function<Quat()> get;
  std::function<void(Quat)> set;
};

// A CubicBezier path lists each waypoint followed by the two control points that lead to it.
enum class PathType { Linear, CatmullRom, CubicBezier };

// How what follows a path turns with it. A way seen from above lies in the XZ plane, one seen from the side
// in the XY plane.
enum class PathMode {
  Ignore,
  Full3D,          // z along the way, and y as near up as that allows
  TopDown2D,       // about y alone, to bring z along the way
  Sidescroller2D,  // about z alone, to bring x along the way
};

// The rotation turned as the mode says; the same where the way gives the mode no direction.
Quat Facing(PathMode mode, Quat rotation, Vec3 way);

// From the current position through the waypoints at an even speed; `resolution` is the number of straight
// pieces that stand for each curved segment. Unless the mode is Ignore, each step also turns `turned` to face
// along the piece that it is on.
Tween TweenPath(Owner owner, Moved moved, std::vector<Vec3> waypoints, PathType type, int resolution,
                float seconds, PathMode mode = PathMode::Ignore, Turned turned = {});

}  // namespace plummet
