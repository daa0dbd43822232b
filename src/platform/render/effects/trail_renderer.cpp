/*
 * Records where an object has been and draws a ribbon through those places that faces the viewer.
 * Each late update ages the marks, adds one if the object has moved and drops the old ones;
 * drawing and bounds only read what is left. Enabling clears the marks, so no ribbon spans the gap
 * from where the object was before.
 */
#include "platform/render/effects/trail_renderer.h"

#include <cmath>

#include "platform/core/data/record.h"
#include "platform/core/time.h"
#include "platform/render/draw_list.h"
#include "platform/render/effects/effect_scale.h"

namespace plummet {

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  marks_.clear();
}

void TrailRenderer::OnLateUpdate() {
  for (Mark& mark : marks_) mark.age += Time::Delta();
  const Vec3 position = Object().Position();
  // An object at rest adds nothing, so its ribbon shortens from the old end. The new mark comes
  // after the ageing and starts at 0.
  if (marks_.empty() || marks_.front().position != position) marks_.insert(marks_.begin(), {position, 0});
  // Also keeps the division by seconds in Draw below 1, and with seconds at 0 leaves no mark to
  // divide for.
  std::erase_if(marks_, [&](const Mark& mark) { return mark.age >= seconds; });
}

Bounds TrailRenderer::WorldBounds() const {
  Bounds bounds{Object().Position(), Object().Position()};
  for (const Mark& mark : marks_) bounds = Joined(bounds, {mark.position, mark.position});
  return Grown(bounds, std::max(startWidth, endWidth) * EffectScale(Object()) / 2);
}

void TrailRenderer::Draw(DrawList& list) const {
  const float scale = EffectScale(Object());
  std::vector<Vertex> edges;
  // Serves until a mark yields a direction of its own: a lone mark has no way, and a way straight
  // towards the eye has no across.
  Vec3 side = list.view.rotation * Vec3(1, 0, 0);
  for (size_t i = 0; i < marks_.size(); ++i) {
    const Vec3 position = marks_[i].position;
    const Vec3 way =
        marks_[i == 0 ? 0 : i - 1].position - marks_[std::min(i + 1, marks_.size() - 1)].position;
    const Vec3 toEye = list.view.eye - position, across = glm::cross(way, toEye);
    // Where the object turns back, the ribbon folds over instead of twisting.
    if (glm::length(across) > 1e-4f) side = glm::normalize(glm::dot(across, side) < 0 ? -across : across);
    const float spent = marks_[i].age / seconds;
    // Halfway through its time, a mark with widths 1 and 0 at scale 1 reaches 0.25 to each side,
    // at alpha 0.5.
    const Vec3 reach = side * std::lerp(startWidth, endWidth, spent) * scale / 2.0f;
    edges.push_back({position - reach, toEye, {spent, 0}, {1, 1, 1, 1 - spent}});
    edges.push_back({position + reach, toEye, {spent, 1}, {1, 1, 1, 1 - spent}});
  }
  Geometry ribbon;
  ribbon.AddGrid(edges, 2);
  list.Add(std::move(ribbon), SharedMaterial());
}

void TrailRenderer::Describe(Record& member) {
  Renderer::Describe(member);
  member("seconds", seconds);
  member("startWidth", startWidth);
  member("endWidth", endWidth);
}

}  // namespace plummet
