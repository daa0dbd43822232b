/*
 * Gathers what one view shows and paints it in few calls. Add turns each thing into an item that
 * points by index at a batch, which is whatever must be equal for copies to share a call. Paint
 * sorts the items and hands each run of one batch to the shared MeshPainter. Batches hold plain
 * pointers, so meshes and pictures must outlive Paint.
 */
#include "platform/render/draw_list.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <limits>
#include <tuple>

#include "platform/core/scope.h"

namespace plummet {
namespace {

using Shading = MeshPainter::Shading;

// Being blended is asked first, so a blended glossy material is unlit too.
Shading ShadingOf(const Material& material, const Texture* picture) {
  if (material.IsBlended() || material.shader == "unlit") return Shading::Unlit;
  return picture || material.shader == "glossy" ? Shading::PerPixel : Shading::PerVertex;
}

}  // namespace

Vec4 DrawList::Tint(const Material& material, float y) const {
  const Vec4 color = material.color.ToVec4();
  if (material.shader != "piece" || !view.inWorld) return color;
  const Vec2 range = material.depthRange;
  // With the eye at 10, y at 4 and a range of 2 to 10, depth is (10 - 4 - 2) / 8 = 0.5. The 0.01
  // avoids dividing by zero when the range is empty.
  const float depth = std::clamp((view.eye.y - y - range.x) / std::max(range.y - range.x, 0.01f), 0.0f, 1.0f);
  return glm::mix(color, material.GetColor("_DepthColor").ToVec4(), depth);
}

void DrawList::Add(const Mesh& mesh, const Mat4& toWorld, const Material& material, const Texture* picture) {
  if (mesh.Indices().empty()) return;
  if (!picture) picture = material.texture.get();
  const MeshPainter::Batch batch{&mesh, picture, ShadingOf(material, picture), material.IsBlended(),
                                 material.onTop};
  // When nothing matches, the index equals the old size, which is where push_back then puts the
  // new batch. Tint and finish belong to the copy, so they never split a batch.
  const size_t index = size_t(std::ranges::find(batches_, batch) - batches_.begin());
  if (index == batches_.size()) batches_.push_back(batch);

  const Vec3 center = toWorld * Vec4(mesh.LocalBounds().Center(), 1);
  Vec4 tint = Tint(material, center.y);
  // A solid material's own alpha is ignored, but the view's still counts.
  tint.a = (batch.blended ? tint.a : 1) * view.alpha;
  const Mat4 rows = glm::transpose(toWorld);
  const Vec4 finish(material.gloss, material.rim, material.glow, material.shader == "additive" ? 0 : 1);
  items_.push_back({material.Queue(),
                    index,
                    glm::distance(center, view.eye),
                    {{rows[0], rows[1], rows[2]}, tint, finish}});
}

void DrawList::Add(Geometry geometry, const Material& material, const Texture* picture) {
  // A deque leaves its elements in place as it grows, so the mesh pointers in earlier batches stay
  // good.
  Add(passing_.emplace_back(std::move(geometry)), Mat4(1), material, picture);
}

void DrawList::Paint() {
  if (items_.empty()) return;
  // What is solid goes from near to far, batch by batch, so that few pixels are coloured twice.
  std::vector<float> nearest(batches_.size(), std::numeric_limits<float>::max());
  for (const Item& item : items_) nearest[item.batch] = std::min(nearest[item.batch], item.distance);
  const auto order = [&](const Item& item) {
    // Blended items ignore their batch, since only distance may order them. Solid batches go by
    // their nearest item: with A at 2 and 9 and B at 5, the order is A2, A9, B5. The batch index
    // keeps two equally near batches from mixing.
    if (batches_[item.batch].blended) return std::tuple(item.queue, true, 0.0f, size_t{0}, -item.distance);
    return std::tuple(item.queue, false, nearest[item.batch], item.batch, item.distance);
  };
  std::ranges::stable_sort(items_, {}, order);

  MeshPainter& painter = Single<MeshPainter>();
  painter.Begin(view);
  std::vector<MeshPainter::Copy> copies;
  for (size_t i = 0; i < items_.size(); ++i) {
    copies.push_back(items_[i].copy);
    // Only neighbours share a call, so blended items in the order A, B, A take three.
    if (i + 1 < items_.size() && items_[i + 1].batch == items_[i].batch) continue;
    painter.Paint(batches_[items_[i].batch], copies);
    copies.clear();
  }
  painter.End();
}

}  // namespace plummet
