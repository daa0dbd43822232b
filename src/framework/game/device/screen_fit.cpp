/*
 * Fits a portrait scene to the screen in two independent ways. One component sets the camera's
 * size once, on creation; the other scales listed child sprites to the camera's view, at start
 * and, if asked, whenever the aspect changes.
 */
#include "framework/game/device/screen_fit.h"

#include "platform/core/data/record.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"

namespace plummet {
namespace {

constexpr float kDesignAspect = 0.5622189f;
constexpr float kDesignHalfHeight = 5;
constexpr float kDesignHalfWidth = 2.8110945f;

bool FitsToWidth(SpriteTools::EFillModel model, bool viewIsNarrower) {
  using enum SpriteTools::EFillModel;
  // With a view of aspect 0.5 and a picture of aspect 1, ShowAll fits the width, and Full fits the
  // height and overflows at the sides.
  if (model == ShowAll) return viewIsNarrower;
  if (model == Full) return !viewIsNarrower;
  return model == WithWidth;
}

}  // namespace

void ScreenAdaptationTools::OnCreate() {
  Camera& camera = Object().Get<Camera>();
  const float aspect = camera.Aspect();
  if (aspect > 1 || aspect == kDesignAspect) return;
  // Dividing by the aspect keeps the design width visible: 0.5 gives a half height of about 5.62.
  camera.orthographicSize = aspect < kDesignAspect ? kDesignHalfWidth / aspect : kDesignHalfHeight;
}

void SpriteTools::SpriteInfo::Describe(Record& member) {
  member("Value", Value);
  member("Model", Model);
}

void SpriteTools::Describe(Record& member) {
  member("TickType", TickType);
  member("Members", Members);
}

void SpriteTools::OnLateUpdate() {
  if (TickType == EUpdateType::UpdateOnViewportChanged && Object().Get<Camera>().Aspect() != ScreenRatio)
    FitAll();
}

void SpriteTools::FitAll() {
  const Camera& viewport = Object().Get<Camera>();
  ScreenRatio = viewport.Aspect();
  // The orthographic size is half the view's height, so size 5 at aspect 0.5 gives 5 x 10.
  const Vec2 view = 2 * viewport.orthographicSize * Vec2(ScreenRatio, 1);
  for (const SpriteInfo& member : Members) {
    SceneObject& object = Object().Child(member.Value);
    const auto& renderer = object.Get<SpriteRenderer>();
    if (!renderer.sprite) continue;
    const Vec2 picture = renderer.sprite->Size();
    const int axis = FitsToWidth(member.Model, ScreenRatio < picture.x / picture.y) ? 0 : 1;
    // The factor is relative to the present world size, so repeated fits don't pile up.
    object.SetLocalScale(object.LocalScale() * (view[axis] / renderer.WorldBounds().Size()[axis]));
  }
}

}  // namespace plummet
