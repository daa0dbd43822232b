#include "platform/render/scene_drawing.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/scene/model_stage.h"
#include "platform/scene/roster.h"

namespace plummet {
namespace {

// How far a model may reach before and behind its stage, in the stage's units.
constexpr float kStageDepth = 4000;

// Clearing the depth is slow, so each model takes a slab of it in front of the last one's.
constexpr int kDepthSlabs = 32;
struct ModelDepth {
  int freeSlabs = 0;
};

// The middle of the next slab, in clip space.
float TakeDepthSlab() {
  int& free = Single<ModelDepth>().freeSlabs;
  if (free == 0) {
    MeshPainter::ClearDepth();
    free = kDepthSlabs;
  }
  return static_cast<float>(2 * --free + 1) / kDepthSlabs - 1;
}

// Tells which renderers a camera has in view.
class Sight {
 public:
  explicit Sight(const Camera& camera) : camera_(camera), frustum_(camera.WorldToClip()) {}

  bool Sees(const Renderer& renderer) const {
    const SceneObject& object = renderer.Object();
    return camera_.Shows(object.layer) && !IsOnModelStage(object) && frustum_.Touches(renderer.WorldBounds());
  }

 private:
  const Camera& camera_;
  Frustum frustum_;
};

const SceneObject& RootOf(const SceneObject& object) {
  return object.Parent() ? RootOf(*object.Parent()) : object;
}

}  // namespace

void DrawCameras() {
  Single<ModelDepth>().freeSlabs = 0;
  for (const Camera* camera : Camera::All()) {
    if (camera->clear == Camera::Clear::Color) MeshPainter::ClearColor(camera->background);
    if (camera->clear != Camera::Clear::Nothing) MeshPainter::ClearDepth();
    DrawList list({camera->WorldToClip(), camera->Object().Position(), camera->Object().Rotation()});
    const Sight sight(*camera);
    for (const Renderer* renderer : Roster<Renderer>::All()) {
      if (sight.Sees(*renderer)) renderer->Draw(list);
    }
    list.Paint();
  }
}

void DrawModel(const SceneObject& stage, const Mat4& toClip, float alpha) {
  View view{.toClip = toClip, .eye = {0, 0, -10 * kStageDepth}, .alpha = alpha, .inWorld = false};
  for (int column = 0; column < 4; ++column) view.toClip[column].z = 0;
  view.toClip[2] = {0, 0, 1 / (kStageDepth * kDepthSlabs), 0};
  view.toClip[3].z = TakeDepthSlab();
  DrawList list(view);
  for (const Renderer* renderer : Roster<Renderer>::All()) {
    if (&RootOf(renderer->Object()) == &stage) renderer->Draw(list);
  }
  list.Paint();
}

void UpdateVisibility() {
  std::vector<Sight> sights;
  for (const Camera* camera : Camera::All()) sights.emplace_back(*camera);
  std::vector<Handle<SceneObject>> lost;
  for (Renderer* renderer : Roster<Renderer>::All()) {
    const bool seen = std::ranges::any_of(sights, [&](const Sight& sight) { return sight.Sees(*renderer); });
    if (renderer->seen_ && !seen) lost.emplace_back(renderer->Object());
    renderer->seen_ = seen;
  }
  for (const auto& object : lost) {
    if (object) object->Notify(&Component::OnBecameInvisible);
  }
}

}  // namespace plummet
