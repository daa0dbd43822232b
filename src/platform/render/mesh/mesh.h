#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace plummet {

struct MeshBuffers;

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 0, -1};
  Vec2 uv{0};  // from the picture's top left
  Vec4 color{1};
};

// Triangles in the making. The front of (a, b, c) is the side that cross(b - a, c - a) points to.
struct Geometry {
  uint32_t Add(const Vertex& vertex);
  // A convex polygon, as a fan from its first corner.
  void AddPolygon(const std::vector<Vertex>& corners);
  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
};

// Finished triangles, shared between the renderers and colliders that use them.
class Mesh {
 public:
  explicit Mesh(Geometry geometry);

  const std::vector<Vertex>& Vertices() const { return geometry_.vertices; }
  const std::vector<uint32_t>& Indices() const { return geometry_.indices; }
  const Bounds& LocalBounds() const { return bounds_; }
  // Of a closed mesh.
  float Volume() const;

 private:
  friend class MeshPainter;

  Geometry geometry_;
  Bounds bounds_;
  mutable std::shared_ptr<MeshBuffers> buffers_;  // made on first draw
};

using SharedMesh = std::shared_ptr<const Mesh>;

// The smallest upright box around a box that was moved, turned and scaled.
Bounds Transformed(const Bounds& bounds, const Mat4& matrix);

}  // namespace plummet
