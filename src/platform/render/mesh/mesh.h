#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/numbers/math.h"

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
  // Faces the way its corners' normals do, in whichever order they come. One without area is left out.
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  // A convex polygon, as a fan from its first corner.
  void AddPolygon(const std::vector<Vertex>& corners);
  // Rows of `columns` vertices, each joined to its neighbours.
  void AddGrid(const std::vector<Vertex>& grid, size_t columns);
  // A flat rectangle with the whole picture on it, from its centre and half its sides.
  void AddCard(Vec3 center, Vec3 right, Vec3 up, Vec4 color = Vec4(1));
  void Append(const Geometry& other, const Mat4& placement, Vec4 tint = Vec4(1));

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

inline Bounds Grown(const Bounds& bounds, float margin) { return {bounds.min - margin, bounds.max + margin}; }
Bounds Joined(const Bounds& a, const Bounds& b);
// The smallest upright box around a box that was moved, turned and scaled.
Bounds Transformed(const Bounds& bounds, const Mat4& matrix);

}  // namespace plummet
