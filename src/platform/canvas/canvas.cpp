/*
 * Running canvases sit in one shared list, which they join on enable and leave on disable. Each
 * late update fits a canvas to its camera, and a hit test projects the pixel onto that same plane
 * and compares it with the target boxes.
 */
#include "platform/canvas/canvas.h"

#include "platform/core/data/record.h"
#include "platform/core/scope.h"

namespace plummet {
namespace {

constexpr float kDistanceFromCamera = 100;

struct Canvases {
  std::vector<Handle<Canvas>> running;
};

}  // namespace

void Canvas::OnEnable() { Single<Canvases>().running.emplace_back(this); }

void Canvas::OnDisable() { std::erase(Single<Canvases>().running, Handle(this)); }

void Canvas::OnLateUpdate() {
  if (!camera) return;
  const SceneObject& eye = camera->Object();
  Object().SetPosition(eye.PointToWorld({0, 0, kDistanceFromCamera}));
  Object().SetRotation(eye.Rotation());
  // The orthographic size is half the view's height. With size 5 and aspect 0.5 the view is 2 * 5
  // * 0.5 = 5 units wide, so a 750 wide reference is scaled by 5 / 750.
  Object().SetLocalScale(Vec3(2 * camera->orthographicSize * camera->Aspect() / referenceSize.x));
}

SceneObject* Canvas::ObjectAt(Vec2 pixels) const {
  if (!camera) return nullptr;
  const Vec3 point = camera->ScreenToWorld({pixels, kDistanceFromCamera});
  const auto targets = Object().FindAll<CanvasTarget>();
  // Backwards, so that the first match is the one drawn last.
  for (auto each = targets.rbegin(); each != targets.rend(); ++each) {
    const CanvasTarget& target = **each;
    const Rect box{-target.size / 2.0f, target.size};
    if (target.IsRunning() && box.Contains(Vec2(target.Object().PointToLocal(point))))
      return &target.Object();
  }
  return nullptr;
}

void CanvasTarget::Describe(Record& member) { member("size", size); }

SceneObject* CanvasObjectAt(Vec2 pixels) {
  SceneObject* topmost = nullptr;
  for (const auto canvas : Single<Canvases>().running) {
    // No early return: a canvas enabled later overrides the hit of an earlier one.
    if (SceneObject* hit = canvas->ObjectAt(pixels)) topmost = hit;
  }
  return topmost;
}

}  // namespace plummet
