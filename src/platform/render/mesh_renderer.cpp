#include "platform/render/mesh_renderer.h"

#include "platform/render/draw_list.h"
#include "platform/render/mesh/mesh_recipe.h"
#include "platform/scene/scene_object.h"

namespace plummet {

Bounds MeshRenderer::WorldBounds() const {
  return Transformed(mesh ? mesh->LocalBounds() : Bounds{}, Object().ToWorld());
}

void MeshRenderer::Draw(DrawList& list) const {
  if (mesh) list.Add(*mesh, Object().ToWorld(), SharedMaterial());
}

void MeshRenderer::Describe(Record& member) {
  Renderer::Describe(member);
  MeshRecipe::ReadInto(mesh, member);
}

}  // namespace plummet
