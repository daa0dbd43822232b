/*
 * Gathers vertices and triangles into a Geometry, then freezes them in a Mesh that works out its
 * bounds once. Polygons, grids, quads and appended shapes all pass through AddTriangle, which
 * takes the winding from the corners' normals, so vertices need their normals before they are
 * joined.
 */
#include "platform/render/mesh/mesh.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

namespace plummet {

uint32_t Geometry::Add(const Vertex& vertex) {
  vertices.push_back(vertex);
  return static_cast<uint32_t>(vertices.size() - 1);
}

void Geometry::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  // Compared with the cross product's length, which is twice the area. Lathe repeats a row of
  // points where an edge needs two normals, and the empty strip between the twins is dropped here.
  constexpr float kLeastArea = 1e-6f;
  const Vertex &p = vertices[a], &q = vertices[b], &r = vertices[c];
  const Vec3 front = glm::cross(q.position - p.position, r.position - p.position);
  if (glm::length(front) < kLeastArea) return;
  if (glm::dot(front, p.normal + q.normal + r.normal) < 0) std::swap(b, c);
  indices.insert(indices.end(), {a, b, c});
}

void Geometry::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

void Geometry::AddPolygon(const std::vector<Vertex>& corners) {
  const auto first = static_cast<uint32_t>(vertices.size());
  for (const Vertex& corner : corners) {
    const uint32_t last = Add(corner);
    // With first at 10, corner 12 adds (10, 11, 12) and corner 13 adds (10, 12, 13); fewer than
    // three corners add no triangle.
    if (last >= first + 2) AddTriangle(first, last - 1, last);
  }
}

void Geometry::AddGrid(const std::vector<Vertex>& grid, size_t columns) {
  const auto row = static_cast<uint32_t>(columns);
  for (size_t i = 0; i < grid.size(); ++i) {
    const uint32_t last = Add(grid[i]);
    // The first row and first column have no cell behind them. With 3 columns in an empty
    // geometry, i = 4 joins 0, 1, 4 and 3.
    if (i >= columns && i % columns != 0) AddQuad(last - row - 1, last - row, last, last - 1);
  }
}

void Geometry::AddCard(Vec3 center, Vec3 right, Vec3 up, Vec4 color) {
  const Vec3 front = glm::cross(up, right);
  const uint32_t a = Add({center - right + up, front, {0, 0}, color});
  Add({center + right + up, front, {1, 0}, color});
  Add({center + right - up, front, {1, 1}, color});
  Add({center - right - up, front, {0, 1}, color});
  // The corners already run so that their front lies along cross(up, right), so AddTriangle is not
  // needed to turn them.
  indices.insert(indices.end(), {a, a + 1, a + 2, a, a + 2, a + 3});
}

// The other geometry must not be this one, since Add grows the vector that the loop reads.
void Geometry::Append(const Geometry& other, const Mat4& placement, Vec4 tint) {
  const auto first = static_cast<uint32_t>(vertices.size());
  // The inverse transpose keeps normals upright on their faces under uneven scaling. It needs a
  // placement that can be inverted, so no scale may be zero.
  const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(placement)));
  for (const Vertex& vertex : other.vertices) {
    Add({placement * Vec4(vertex.position, 1), glm::normalize(turn * vertex.normal), vertex.uv,
         vertex.color * tint});
  }
  // A mirroring placement reverses the winding, and AddTriangle sets it right again by the turned
  // normals.
  for (size_t i = 0; i < other.indices.size(); i += 3) {
    AddTriangle(first + other.indices[i], first + other.indices[i + 1], first + other.indices[i + 2]);
  }
}

Mesh::Mesh(Geometry geometry) : geometry_(std::move(geometry)) {
  if (Vertices().empty()) return;
  // Starting from a vertex and not from zero keeps the origin out of the box unless the mesh
  // reaches it.
  bounds_ = {Vertices()[0].position, Vertices()[0].position};
  for (const Vertex& vertex : Vertices()) bounds_ = Joined(bounds_, {vertex.position, vertex.position});
}

float Mesh::Volume() const {
  const auto corner = [&](size_t i) { return Vertices()[Indices()[i]].position; };
  float sum = 0;
  // Each term is six times the signed volume of a tetrahedron from the origin to one triangle.
  // Faces turned towards the origin subtract, so the origin may lie outside the mesh.
  for (size_t i = 0; i < Indices().size(); i += 3)
    sum += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2)));
  return sum / 6;
}

Bounds Joined(const Bounds& a, const Bounds& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

Bounds Transformed(const Bounds& bounds, const Mat4& matrix) {
  // The centre moves with the matrix, while the half sides add up by absolute value: halves (1, 2,
  // 3) turned 90 degrees about y become (3, 2, 1).
  const Vec3 center = bounds.Center(), half = bounds.Size() * 0.5f;
  Vec3 middle = matrix[3], reach(0);
  for (int axis = 0; axis < 3; ++axis) {
    middle += Vec3(matrix[axis]) * center[axis];
    reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  }
  return {middle - reach, middle + reach};
}

}  // namespace plummet
