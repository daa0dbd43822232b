#pragma once

#include <string>

#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace plummet {

// Draws a picture centred on its object, in the object's xy plane or turned to face the viewer.
class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() : Renderer("blended") {}

  Bounds WorldBounds() const override;
  void Draw(DrawList& list) const override;
  void Describe(Record& member) override;

  std::shared_ptr<const Texture> sprite;  // may be empty
  float pixelsPerUnit = 100;
  bool billboard = false;

 private:
  Vec2 HalfSize() const;
};

}  // namespace plummet
