#pragma once

#include <deque>
#include <vector>

#include "platform/render/gpu/mesh_painter.h"
#include "platform/render/material.h"
#include "platform/render/view.h"

namespace plummet {

// What one view shows in one frame. It paints queue by queue, solid things from the front and blended ones
// from the back, with one call for all the copies of a mesh that are painted alike.
class DrawList {
 public:
  explicit DrawList(const View& view) : view(view) {}

  // `picture` stands in for the material's texture.
  void Add(const Mesh& mesh, const Mat4& toWorld, const Material& material, const Texture* picture = nullptr);
  // Triangles in world space that last for this frame.
  void Add(Geometry geometry, const Material& material, const Texture* picture = nullptr);

  void Paint();

  const View view;

 private:
  struct Item {
    int queue;
    size_t batch;
    float distance;
    MeshPainter::Copy copy;
  };

  Vec4 Tint(const Material& material, float y) const;

  std::deque<Mesh> passing_;
  std::vector<MeshPainter::Batch> batches_;
  std::vector<Item> items_;
};

}  // namespace plummet
