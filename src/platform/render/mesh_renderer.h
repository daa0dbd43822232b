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
  // Set while its owner knows that it lies in a stack, where only its outer side can show.
  bool covered = false;

 private:
  struct WhenCovered {
    SharedMesh outside;  // drawn in place of the whole
    Vec3 facing{0};      // the way that side looks, in the object's space
    float behind = 0;    // it is hidden while it looks away from the eye to within this many degrees

    void Describe(Record& member);
  };

  bool IsBehindItsStack(Vec3 eye) const;

  WhenCovered whenCovered_;
};

}  // namespace plummet
