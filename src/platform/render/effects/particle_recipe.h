#pragma once

#include <vector>

#include "platform/core/numbers/color.h"

namespace plummet {

class Record;
class Texture;

// How an emitter's particles are born, move and look; docs/scene-templates.md explains each member. A pair
// of numbers is a range to draw from.
struct ParticleRecipe {
  enum class Look { Glow, Disc, Square, Spark, Ring };

  // A white picture of the look.
  const Texture& Picture() const;
  void Describe(Record& member);

  int burst = 0;
  float rate = 0;
  float duration = 0;
  bool worldSpace = false;

  Vec3 box{0};
  Vec3 ring{0};
  Vec3 direction{0, 1, 0};
  float spread = 0;
  Vec2 speed{0};
  Vec2 outward{0};
  Vec3 gravity{0};
  float drag = 0;
  Vec2 life{1};

  Look look = Look::Glow;
  Vec2 size{0.3f};
  float grow = 1;
  float stretch = 0;
  float spin = 0;
  float flutter = 0;
  bool flat = false;
  std::vector<Color> colors;
  std::vector<Color> overLife{kWhite, kWhite, kWhite.WithAlpha(0)};
};

}  // namespace plummet
