#pragma once

#include "platform/render/mesh/mesh.h"
#include "platform/render/renderer.h"

namespace plummet {

// Draws a mesh where its object is.
class MeshRenderer : public Renderer {
 public:
  MeshRenderer() : Renderer("lit") {}

  Bounds WorldBounds() const override;
  void Draw(DrawList& list) const override;
  void Describe(Record& member) override;

  SharedMesh mesh;  // may be empty
};

}  // namespace plummet
