/*
 * Converts points between world, screen and UI coordinates, and finds what lies under the pointer.
 * Nearly all of it goes through the main camera or the UI root.
 */
#include "framework/app/ui/full_screen.h"
#include "framework/game/utilities/game_utilities.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/stage.h"

namespace plummet {
namespace {

// Throws when there is none.
const Camera& MainCamera() { return *Handle<Camera>(Camera::Main()); }

Vec2 Finger() { return Application::Get().pointer.position; }

std::optional<RayHit> HitUnderFinger() { return Physics::Raycast(MainCamera().RayThrough(Finger())); }

}  // namespace

Vec2 GameUtlis::WorldToUI(Vec3 worldPos) {
  return ui::Stage::Root().ScreenToLocal(MainCamera().WorldToScreen(worldPos));
}

Vec3 GameUtlis::WorldToUI(const Camera& camera, Vec3 point) {
  const Vec2 pixels = camera.WorldToScreen(point);
  // The pixel is projected back at depth 1, then z is dropped.
  return {Vec2(MainCamera().ScreenToWorld({pixels, 1})), 0};
}

Vec3 GameUtlis::GetRealPos(Vec3 point) { return {ui::Stage::Root().LocalToScreen({point.x, -point.y}), 0}; }

Vec2 GameUtlis::Adapter() {
  const Vec2 root = ui::Stage::Root().Size();
  // The larger ratio wins, so neither side falls below the design: for a 100 by 200 design, a 200
  // by 500 root is scaled by 0.5 to 100 by 250.
  return root * std::max(kDesignSize.x / root.x, kDesignSize.y / root.y);
}

bool GameUtlis::ClickUI() { return ui::Stage::WidgetAt(Finger()) != nullptr; }

Vec3 GameUtlis::GetRayPos() {
  const auto hit = HitUnderFinger();
  // A miss gives the origin, which a caller can't tell from a hit there; GetRayTarget returns null
  // instead.
  if (!hit) return Vec3(0);
  Log("碰撞对象: " + hit->collider->Object().name);
  Log(fmt::format("({}, {}, {})", hit->point.x, hit->point.y, hit->point.z));
  return hit->point;
}

SceneObject* GameUtlis::GetRayTarget() {
  const auto hit = HitUnderFinger();
  return hit ? &hit->collider->Object() : nullptr;
}

}  // namespace plummet
