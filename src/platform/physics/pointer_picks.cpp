/*
 * Casts one ray per camera at a press and remembers the object hit, which then gets the hold and
 * the release wherever the finger goes.
 */
#include "platform/physics/pointer_picks.h"

#include <utility>

#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace plummet {

void PointerPicks::Press(Vec2 screen) {
  Release();
  for (const Camera* camera : Camera::All()) {
    const auto hit = Physics::Raycast(camera->RayThrough(screen), {camera->farClip, camera->layerMask});
    if (hit) pressed_ = hit->collider->Object();
  }
  if (pressed_) pressed_->Notify(&Component::OnPress);
}

void PointerPicks::Release() {
  // Emptied before the call, so a second release tells nobody.
  if (const auto object = std::exchange(pressed_, nullptr)) object->Notify(&Component::OnRelease);
}

void PointerPicks::Hold() {
  if (pressed_) pressed_->Notify(&Component::OnDrag);
}

}  // namespace plummet
