/*
 * Cuts a convex mesh by a plane, triangle by triangle. Split measures each vertex's height over
 * the plane and hands back the whole mesh if all lie on one side; otherwise it builds both halves
 * with the same routine, the second time with heights and normal reversed. Half clips the
 * triangles and gathers the points on the cut, and Cap makes these into one closing face if one is
 * wanted. The source mesh is not changed.
 */
#include "platform/physics/shatter/convex_hull.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace plummet {
namespace {

// A point this near the plane lies on it, so that a graze makes no sliver.
constexpr float kOnPlane = 1e-4f;

Vertex Between(const Vertex& a, const Vertex& b, float share) {
  return {glm::mix(a.position, b.position, share), glm::normalize(glm::mix(a.normal, b.normal, share)),
          glm::mix(a.uv, b.uv, share), glm::mix(a.color, b.color, share)};
}

// The face that closes a cut, from the points of its rim in any order.
std::vector<Vertex> Cap(std::vector<Vertex> rim, Vec3 normal, const UvMapper& mapper) {
  // The helper axis changes near the vertical, where a cross product with y would shrink to
  // nothing.
  const Vec3 right =
      glm::normalize(glm::cross(normal, std::abs(normal.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
  const Vec3 down = glm::cross(normal, right);
  Vec2 least(INFINITY), most(-INFINITY), middle(0);
  for (Vertex& vertex : rim) {
    vertex.normal = normal;
    vertex.uv = {glm::dot(vertex.position, right), glm::dot(vertex.position, down)};
    least = glm::min(least, vertex.uv);
    most = glm::max(most, vertex.uv);
    middle += vertex.uv / float(rim.size());
  }
  // Order by angle works because a cut through a convex mesh is convex; it also brings equal
  // points, which neighbouring triangles each add, side by side for unique.
  std::ranges::stable_sort(rim, {},
                           [&](const Vertex& v) { return std::atan2(v.uv.y - middle.y, v.uv.x - middle.x); });
  const auto same = [](const Vertex& a, const Vertex& b) {
    return glm::distance(a.position, b.position) < kOnPlane;
  };
  rim.erase(std::unique(rim.begin(), rim.end(), same), rim.end());
  for (Vertex& vertex : rim) vertex.uv = mapper.Map((vertex.uv - least) / glm::max(most - least, kOnPlane));
  return rim;
}

// What lies before the plane, given each vertex's height over it.
ConvexHull Half(const Mesh& mesh, const std::vector<float>& heights, Vec3 normal, const UvMapper* capMapper) {
  Geometry half;
  std::vector<Vertex> rim, kept;
  for (size_t first = 0; first < mesh.Indices().size(); first += 3) {
    kept.clear();
    for (size_t corner = 0; corner < 3; ++corner) {
      const uint32_t from = mesh.Indices()[first + corner], to = mesh.Indices()[first + (corner + 1) % 3];
      if (heights[from] >= 0) kept.push_back(mesh.Vertices()[from]);
      if (heights[from] == 0) rim.push_back(kept.back());
      // An edge is cut only when its ends lie strictly on opposite sides: heights 3 and -1 put the
      // new point at 3 / 4 of the way.
      if (heights[from] * heights[to] >= 0) continue;
      kept.push_back(
          Between(mesh.Vertices()[from], mesh.Vertices()[to], heights[from] / (heights[from] - heights[to])));
      rim.push_back(kept.back());
    }
    if (kept.size() >= 3) half.AddPolygon(kept);
  }
  if (capMapper) half.AddPolygon(Cap(std::move(rim), -normal, *capMapper));
  return ConvexHull(std::make_shared<Mesh>(std::move(half)));
}

}  // namespace

std::array<ConvexHull, 2> ConvexHull::Split(Vec3 point, Vec3 normal, bool fillCut,
                                            const UvMapper& mapper) const {
  // Written this way round, the test also catches a normal that is not a number.
  if (IsEmpty() || !(glm::length(normal) > 0)) return {*this, {}};
  normal = glm::normalize(normal);
  std::vector<float> heights;
  for (const Vertex& vertex : mesh_->Vertices()) {
    const float height = glm::dot(vertex.position - point, normal);
    // Snapped to exactly 0, since Half compares with 0 to find the rim's points.
    heights.push_back(std::abs(height) > kOnPlane ? height : 0);
  }
  const auto [lowest, highest] = std::ranges::minmax(heights);
  if (lowest >= 0) return {*this, {}};
  if (highest <= 0) return {ConvexHull(), *this};

  const UvMapper* capMapper = fillCut ? &mapper : nullptr;
  const ConvexHull before = Half(*mesh_, heights, normal, capMapper);
  for (float& height : heights) height = -height;
  return {before, Half(*mesh_, heights, -normal, capMapper)};
}

}  // namespace plummet
