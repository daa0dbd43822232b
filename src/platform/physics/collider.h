#pragma once

#include <vector>

#include "platform/render/mesh/mesh.h"
#include "platform/scene/component.h"

namespace plummet {

// The convex shape by which an object is hit, touched and picked. A trigger is not solid: it only reports,
// to both objects, that a contact has begun.
class Collider : public Component {
 public:
  enum class Shape { Mesh, Sphere, Box };

  // Makes this a mesh collider. Without a mesh it touches nothing.
  void SetMesh(SharedMesh convex);

  void Describe(Record& member) override;
  // A mesh collider that was given no mesh takes its object's.
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Shape shape = Shape::Mesh;
  SharedMesh mesh;
  float radius = 0.5f;
  Vec3 size{1};
  Vec3 center{0};
  bool isTrigger = false;
  bool scaled = true;  // whether a sphere follows its object's scale
};

// A solid contact that has just begun, as one of its two objects meets it.
struct Collision {
  struct Contact {
    Vec3 point;
    Vec3 normal;  // away from the other collider
    Handle<Collider> own;
    Handle<Collider> other;
  };

  Handle<Collider> other;
  Vec3 impulse{0};  // summed over the contacts
  std::vector<Contact> contacts;
};

}  // namespace plummet
