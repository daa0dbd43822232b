#include "platform/render/mesh/ring_piece.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/render/mesh/solids.h"

namespace plummet {
namespace {

// Nothing casts shadows, so they are painted on: towards the axis, and down the walls.
constexpr float kShadeAtAxis = 0.62f;
constexpr float kShadeAtFoot = 0.8f;

// A polygon's corner between the middles of its two sides, cut off by the share `cut` of each.
std::vector<Vec2> Corner(Vec2 seam, float radius, float cut) {
  const Vec2 tip(0, radius * radius / seam.y), mirror(-1, 1);
  if (cut <= 0) return {seam * mirror, tip, seam};
  const Vec2 shoulder = glm::mix(tip, seam, std::min(cut, 0.9f));
  return {seam * mirror, shoulder * mirror, shoulder, seam};
}

// The arc of a circle from seam to seam that reaches out to `reach`.
std::vector<Vec2> Bow(Vec2 seam, float reach, int steps) {
  const float rise = reach - seam.y;
  const float radius = (seam.x * seam.x + rise * rise) / (2 * rise);
  const Vec2 center(0, reach - radius);
  const float half = glm::degrees(std::atan2(seam.x, seam.y - center.y));
  std::vector<Vec2> points;
  for (int i = 0; i <= steps; ++i) {
    points.push_back(center + radius * OnCircle(std::lerp(-half, half, float(i) / float(steps))));
  }
  return points;
}

std::vector<Vec2> Rim(const MeshRecipe& recipe) {
  const Vec2 seam = OnCircle(180.0f / float(recipe.count)) * recipe.radius;
  const auto steps = [&](int usual) { return std::max(recipe.segments.value_or(usual), 1); };
  if (recipe.outline == "polygon") return Corner(seam, recipe.radius, recipe.corner);
  if (recipe.outline == "circle") return Bow(seam, recipe.radius, steps(4));
  if (recipe.outline == "flower") return Bow(seam, recipe.radius + recipe.bulge, steps(5));
  throw std::runtime_error("No such outline: " + recipe.outline);
}

// Leaves only what shows of a piece among its neighbours, seen from above: its top and its outer wall.
void KeepOutside(Geometry& piece) {
  const std::vector<uint32_t> all = std::exchange(piece.indices, {});
  for (auto corner = all.begin(); corner != all.end(); corner += 3) {
    const auto at = [&](int i) { return piece.vertices[corner[i]].position; };
    const Vec3 facing = glm::normalize(glm::cross(at(1) - at(0), at(2) - at(0)));
    const bool towardsAxis = facing.z < 0 && std::abs(facing.x) < 0.01f && facing.y < 0.99f;
    if (!towardsAxis && (facing.y > 0.1f || facing.z > 0.01f))
      piece.indices.insert(piece.indices.end(), corner, corner + 3);
  }
}

}  // namespace

Geometry RingPiece(const MeshRecipe& recipe) {
  if (recipe.count < 3) throw std::runtime_error("A ring needs three pieces");
  std::vector<Vec2> outline = Rim(recipe);
  const Vec2 inner = OnCircle(180.0f / float(recipe.count)) * recipe.hollow;
  outline.insert(outline.begin(), inner * Vec2(-1, 1));
  if (recipe.hollow > 0) outline.push_back(inner);
  Geometry piece = Prism(outline, recipe.height, recipe.bevel);
  if (recipe.hollow > 0) KeepOutside(piece);
  for (Vertex& vertex : piece.vertices) {
    const float outward = std::min(std::hypot(vertex.position.x, vertex.position.z) / recipe.radius, 1.0f);
    const float shade = std::lerp(kShadeAtAxis, 1.0f, outward) * (vertex.position.y < 0 ? kShadeAtFoot : 1);
    vertex.color = Vec4(Vec3(shade), 1);
  }
  return piece;
}

}  // namespace plummet
