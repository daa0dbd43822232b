#pragma once

#include <vector>

#include "platform/render/effects/particle_recipe.h"
#include "platform/render/renderer.h"

namespace plummet {

// Throws out small pictures: fire, dust, confetti, speed lines. It starts afresh whenever it is enabled, and
// all its lengths grow with its object's size.
class ParticleEmitter : public Renderer {
 public:
  ParticleEmitter() : Renderer("blended") {}

  size_t Count() const { return particles_.size(); }

  Bounds WorldBounds() const override;
  void Draw(DrawList& list) const override;
  void Describe(Record& member) override;
  void OnEnable() override;
  void OnLateUpdate() override;

  ParticleRecipe recipe;

 private:
  // In the world or in the object's space, as the recipe says.
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Vec4 color;
    float size;
    float angle;
    float spin;
    float life;
    float age = 0;
  };

  Particle Spawn() const;
  Mat4 ToWorld() const;
  float SizeOf(const Particle& particle) const;

  std::vector<Particle> particles_;
  float age_ = 0;
  float owed_ = 0;  // particles that are due
};

}  // namespace plummet
