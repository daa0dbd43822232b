#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

// The world is left-handed: x right, y up, z away from the viewer. Window pixels and UI units start at the
// top left, with y down. Angles are degrees.
namespace plummet {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Euler angles turn about z, then x, then y. ToEuler answers in [0, 360).
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);

struct Rect {
  Vec2 position{0};
  Vec2 size{0};

  Vec2 End() const { return position + size; }
  Vec2 Center() const { return position + size * 0.5f; }
  bool Contains(Vec2 p) const {
    return p.x >= position.x && p.y >= position.y && p.x < End().x && p.y < End().y;
  }
  bool operator==(const Rect&) const = default;
};

struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  Vec3 Size() const { return max - min; }
  Vec3 Center() const { return (min + max) * 0.5f; }
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};
};

// The points p with dot(normal, p) + distance = 0.
struct Plane {
  Vec3 normal{0, 1, 0};
  float distance = 0;

  static Plane Through(Vec3 point, Vec3 normal) { return {normal, -glm::dot(normal, point)}; }
};

}  // namespace plummet
