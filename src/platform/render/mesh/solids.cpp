#include "platform/render/mesh/solids.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace plummet {
namespace {

constexpr float kRoundCorner = 0.75f;  // the cosine above which two faces are shaded as one
constexpr Vec3 kUp{0, 1, 0};

// To the right of the way from one point to the next.
Vec2 EdgeNormal(Vec2 from, Vec2 to) {
  if (from == to) throw std::runtime_error("A shape repeats a point");
  return glm::normalize(Vec2(to.y - from.y, from.x - to.x));
}

// What a corner is shaded with: one normal if it is round, else that of each face.
std::vector<Vec2> CornerNormals(Vec2 before, Vec2 after) {
  if (glm::dot(before, after) > kRoundCorner) return {glm::normalize(before + after)};
  return {before, after};
}

bool RunsClockwise(const std::vector<Vec2>& outline) {
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    area += a.x * b.y - a.y * b.x;
  }
  return area < 0;
}

Vec3 AtHeight(Vec2 point, float y) { return {point.x, y, point.y}; }

}  // namespace

Vec2 OnCircle(float degrees) { return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))}; }

Geometry Prism(std::vector<Vec2> outline, float height, float bevel) {
  if (outline.size() < 3) throw std::runtime_error("An outline needs three points");
  if (RunsClockwise(outline)) std::reverse(outline.begin() + 1, outline.end());
  // Each vertex costs time on a software renderer, so the bevel shares those of the top and of the wall.
  struct Corner {
    uint32_t top, arriving, leaving;  // the last two are a wall's upper vertex, followed by its lower one
  };
  Geometry slab;
  std::vector<Corner> corners;
  std::vector<Vertex> underside;
  const size_t count = outline.size();
  for (size_t i = 0; i < count; ++i) {
    const Vec2 point = outline[i];
    const Vec2 before = EdgeNormal(outline[(i + count - 1) % count], point);
    const Vec2 after = EdgeNormal(point, outline[(i + 1) % count]);
    const Vec2 inset = point - (before + after) * bevel / (1 + glm::dot(before, after));
    const uint32_t top = slab.Add({AtHeight(inset, height / 2), kUp, inset});
    uint32_t wall = 0;
    for (Vec2 normal : CornerNormals(before, after)) {
      wall = slab.Add({AtHeight(point, height / 2 - bevel), AtHeight(normal, 0), point});
      slab.Add({AtHeight(point, -height / 2), AtHeight(normal, 0), point});
    }
    corners.push_back({top, top + 1, wall});
    underside.push_back({AtHeight(point, -height / 2), -kUp, point});
  }
  for (size_t i = 2; i < count; ++i) slab.AddTriangle(corners[0].top, corners[i - 1].top, corners[i].top);
  for (size_t i = 0; i < count; ++i) {
    const Corner &from = corners[i], &to = corners[(i + 1) % count];
    slab.AddQuad(from.top, to.top, to.arriving, from.leaving);
    slab.AddQuad(from.leaving, to.arriving, to.arriving + 1, from.leaving + 1);
  }
  slab.AddPolygon(underside);
  return slab;
}

Geometry Lathe(const std::vector<Vec2>& profile, int segments) {
  if (profile.size() < 2 || segments < 3)
    throw std::runtime_error("A lathe needs two points and three segments");
  const size_t last = profile.size() - 1;
  // Beyond its ends, a profile goes on in its mirror image across the axis, or joins up with itself.
  const auto beyond = [&](size_t end, size_t inner, size_t otherInner) {
    if (profile[end].x < 1e-4f) return profile[inner] * Vec2(-1, 1);
    if (glm::distance(profile[0], profile[last]) < 1e-4f) return profile[otherInner];
    return 2.0f * profile[end] - profile[inner];
  };
  std::vector<Vertex> grid;
  for (size_t i = 0; i <= last; ++i) {
    const Vec2 point = profile[i];
    const Vec2 before = EdgeNormal(i == 0 ? beyond(0, 1, last - 1) : profile[i - 1], point);
    const Vec2 after = EdgeNormal(point, i == last ? beyond(last, last - 1, 1) : profile[i + 1]);
    for (Vec2 normal : CornerNormals(before, after)) {
      for (int column = 0; column <= segments; ++column) {
        const Vec2 uv(float(column) / float(segments), 1 - float(i) / float(last));
        const Vec2 outward = OnCircle(-360.0f * float(column % segments) / float(segments));
        grid.push_back({AtHeight(outward * point.x, point.y), AtHeight(outward * normal.x, normal.y), uv});
      }
    }
  }
  Geometry turned;
  turned.AddGrid(grid, size_t(segments) + 1);
  return turned;
}

Geometry RoundedBox(Vec3 size, float rounding) {
  // A ball cut into eighths that are pulled apart: three rows to a half and three columns to a quarter.
  constexpr int kRows = 6, kColumns = 12;
  const auto angle = [](int step) {
    const int seams = step / 3;
    return 45.0f * float(step - seams);
  };
  const Vec3 core = glm::max(size / 2.0f - rounding, 0.0f);
  std::vector<Vertex> grid;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column <= kColumns; ++column) {
      const int step = column % kColumns;
      const Vec2 tilt = OnCircle(angle(row));
      const Vec3 normal = AtHeight(OnCircle(angle(step)) * tilt.x, tilt.y);
      const Vec3 side(step < 6 ? 1 : -1, row < 3 ? 1 : -1, step < 3 || step >= 9 ? 1 : -1);
      const Vec3 position = core * side + normal * rounding;
      grid.push_back({position, normal, Vec2(position.x / size.x, -position.y / size.y) + 0.5f});
    }
  }
  Geometry box;
  box.AddGrid(grid, kColumns + 1);
  for (uint32_t lid : {0, (kRows - 1) * (kColumns + 1)}) box.AddQuad(lid, lid + 3, lid + 6, lid + 9);
  return box;
}

}  // namespace plummet
