/*
 * Fills in a collider's shape and keeps it in the roster, from which PlacedShape::All gathers the
 * shapes for rays, overlaps and steps, just while it is enabled.
 */
#include "platform/physics/collider.h"

#include <array>

#include "platform/core/data/record.h"
#include "platform/render/mesh/mesh_recipe.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/roster.h"
#include "platform/scene/scene_object.h"

namespace plummet {

constexpr auto EnumNames(Collider::Shape) {
  using enum Collider::Shape;
  return std::to_array<Named<Collider::Shape>>({{Mesh, "mesh"}, {Sphere, "sphere"}, {Box, "box"}});
}

void Collider::SetMesh(SharedMesh convex) {
  shape = Shape::Mesh;
  mesh = std::move(convex);
}

void Collider::Describe(Record& member) {
  member.ByName("shape", shape);
  MeshRecipe::ReadInto(mesh, member);
  member("radius", radius);
  member("size", size);
  member("center", center);
  member("isTrigger", isTrigger);
  member("scaled", scaled);
}

// The mesh is taken just once, so a renderer that changes its mesh later leaves the collider with
// the old one.
void Collider::OnCreate() {
  if (shape != Shape::Mesh || mesh) return;
  if (const auto* renderer = Object().Find<MeshRenderer>()) mesh = renderer->mesh;
}

void Collider::OnEnable() { Roster<Collider>::Join(*this); }
void Collider::OnDisable() { Roster<Collider>::Leave(*this); }

}  // namespace plummet
