/*
 * Adds a mesh to the draw list at its object's place. While covered is set, Draw may leave it out
 * altogether or put its outer side in its place, by the settings that Describe reads.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/core/data/record.h"
#include "platform/render/draw_list.h"
#include "platform/render/mesh/mesh_recipe.h"
#include "platform/scene/scene_object.h"

namespace plummet {

Bounds MeshRenderer::WorldBounds() const {
  return Transformed(mesh ? mesh->LocalBounds() : Bounds{}, Object().ToWorld());
}

bool MeshRenderer::IsBehindItsStack(Vec3 eye) const {
  const Vec3 facing = Object().ToWorld() * Vec4(whenCovered_.facing, 0);
  const Vec3 away = (Object().Position() - eye) * Vec3(1, 0, 1);
  // True when the angle between the two is below the limit. Multiplying by the lengths avoids a
  // division, so a facing of zero compares 0 with 0 and hides nothing.
  return glm::dot(facing, away) >
         glm::length(facing) * glm::length(away) * std::cos(glm::radians(whenCovered_.behind));
}

void MeshRenderer::Draw(DrawList& list) const {
  if (covered && IsBehindItsStack(list.view.eye)) return;
  const SharedMesh& shown = covered && whenCovered_.outside ? whenCovered_.outside : mesh;
  if (shown) list.Add(*shown, Object().ToWorld(), SharedMaterial());
}

void MeshRenderer::Describe(Record& member) {
  Renderer::Describe(member);
  MeshRecipe::ReadInto(mesh, member);
  member("whenCovered", whenCovered_);
}

void MeshRenderer::WhenCovered::Describe(Record& member) {
  MeshRecipe::ReadInto(outside, member);
  member("facing", facing);
  member("behind", behind);
}

}  // namespace plummet
