#pragma once

#include <array>

#include "platform/physics/shatter/uv_mapper.h"
#include "platform/render/mesh/mesh.h"

namespace plummet {

// A convex mesh that can be cut in two, again and again. Copies share their triangles.
class ConvexHull {
 public:
  ConvexHull() = default;
  explicit ConvexHull(SharedMesh mesh) : mesh_(std::move(mesh)) {}

  bool IsEmpty() const { return !mesh_ || mesh_->Indices().empty(); }
  const SharedMesh& GetMesh() const { return mesh_; }

  // The halves before and behind a plane in the mesh's space; one is empty when the plane misses. With
  // `fillCut` each is closed by a new face, so their volumes add up to the whole.
  std::array<ConvexHull, 2> Split(Vec3 point, Vec3 normal, bool fillCut, const UvMapper& mapper) const;

 private:
  SharedMesh mesh_;
};

}  // namespace plummet
