/*
 * Paints the white pictures that particles are drawn with and names a recipe's members for a
 * record. Picture looks in one map shared by all recipes; on the first request for a look, Paint
 * fills a square image pixel by pixel, asking Opacity how solid each point is. Later requests,
 * from whichever recipe, get the same texture.
 */
#include "platform/render/effects/particle_recipe.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/data/record.h"
#include "platform/core/scope.h"
#include "platform/render/texture.h"

namespace plummet {

using Look = ParticleRecipe::Look;

// The parameter has no name since its type alone picks the overload.
constexpr auto EnumNames(Look) {
  using enum ParticleRecipe::Look;
  return std::to_array<Named<Look>>(
      {{Glow, "glow"}, {Disc, "disc"}, {Square, "square"}, {Spark, "spark"}, {Ring, "ring"}});
}

namespace {

struct LookPictures : std::map<Look, Texture> {};

// At a point from -1 to 1 each way.
float Opacity(Look look, Vec2 at) {
  const float radius = glm::length(at);
  // Gives 1 up to inner, 0 from outer on and a smooth slope between, so each look keeps a soft
  // edge.
  const auto within = [](float inner, float outer, float value) {
    return 1 - glm::smoothstep(inner, outer, value);
  };
  switch (look) {
    case Look::Glow:
      return within(0.1f, 1, radius);
    case Look::Disc:
      return within(0.86f, 0.98f, radius);
    case Look::Square:
      return within(0.86f, 0.98f, std::max(std::abs(at.x), std::abs(at.y)));
    case Look::Spark:
      // The sum of roots bends the sides inwards to a four-pointed star: (0.8, 0) gives 0.89 and
      // is nearly solid, while (0.5, 0.5) gives 1.41 and is clear.
      return within(0.85f, 1.05f, std::sqrt(std::abs(at.x)) + std::sqrt(std::abs(at.y)));
    case Look::Ring:
      return within(0.04f, 0.12f, std::abs(radius - 0.86f));
  }
  return 1;
}

Image Paint(Look look) {
  constexpr int kSide = 64;
  Image image({kSide, kSide});
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Samples pixel centres, so the picture is symmetric: x = 0 gives -0.984 and x = 63 gives
      // 0.984.
      const float opacity = Opacity(look, (Vec2(x, y) + 0.5f) * (2.0f / kSide) - 1.0f);
      image.At({x, y}) = {255, 255, 255, static_cast<uint8_t>(255 * opacity)};
    }
  }
  return image;
}

}  // namespace

const Texture& ParticleRecipe::Picture() const {
  auto& pictures = Single<LookPictures>();
  // Without the check, Paint would run on every call, as arguments are evaluated before
  // try_emplace finds the key. A map's entries stay put when others are added, so references
  // handed out earlier remain valid.
  if (!pictures.contains(look)) pictures.try_emplace(look, Paint(look));
  return pictures.at(look);
}

void ParticleRecipe::Describe(Record& member) {
  member("burst", burst);
  member("rate", rate);
  member("duration", duration);
  member("worldSpace", worldSpace);
  member("box", box);
  member("ring", ring);
  member("direction", direction);
  member("spread", spread);
  member("speed", speed);
  member("outward", outward);
  member("gravity", gravity);
  member("drag", drag);
  member("life", life);
  member.ByName("look", look);
  member("size", size);
  member("grow", grow);
  member("stretch", stretch);
  member("spin", spin);
  member("flutter", flutter);
  member("flat", flat);
  member("colors", colors);
  member("overLife", overLife);
}

}  // namespace plummet
