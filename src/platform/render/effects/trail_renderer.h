#pragma once

#include <vector>

#include "platform/render/renderer.h"

namespace plummet {

// A ribbon along the way that its object has just come, fading towards its end. It has its material's colour,
// and its widths grow with the object's size.
class TrailRenderer : public Renderer {
 public:
  TrailRenderer() : Renderer("blended") {}

  Bounds WorldBounds() const override;
  void Draw(DrawList& list) const override;
  void Describe(Record& member) override;
  void OnEnable() override;
  void OnLateUpdate() override;

  float seconds = 0.25f;
  float startWidth = 1;
  float endWidth = 0;

 private:
  struct Mark {
    Vec3 position;
    float age;
  };

  std::vector<Mark> marks_;  // the newest first
};

}  // namespace plummet
