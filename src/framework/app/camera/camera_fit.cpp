/*
 * Fits the camera's field of view to the screen and lets other objects scale along. SCameraAdjust
 * works out the scale once, in OnStart, and announces it through its listener;
 * SFieldOfViewSyncScale applies it to its own object whether it registers before or after that.
 * Both multiply a value saved in OnCreate.
 */
#include "framework/app/camera/camera_fit.h"

#include <cmath>

#include "framework/app/ui/full_screen.h"
#include "framework/app/util/util.h"
#include "platform/core/application.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace plummet {
namespace {

constexpr int kFieldOfViewUpdate = 0;
constexpr float kMaxScale = 1.5f;

// Gives 1 unless the screen is taller than the design. Were the design 1000 by 2000, a 500 by 1200
// screen would give a height of 2400 and a scale of 1.2, while 500 by 2000 would give 2, cut to
// 1.5.
float FitScale(Vec2 screen) {
  const bool isTaller = screen.y / screen.x > kDesignSize.y / kDesignSize.x;
  const float height = isTaller ? std::nearbyint(kDesignSize.x / screen.x * screen.y) : kDesignSize.y;
  return std::min(height / kDesignSize.y, kMaxScale);
}

}  // namespace

void SCameraAdjust::Listener::OnFieldOfViewUpdate(Owner owner, Callback callback) {
  if (isFinishScale) callback();
  Add(owner, kFieldOfViewUpdate, std::move(callback));
}

SCameraAdjust* SCameraAdjust::instance() { return Single<Handle<SCameraAdjust>>().Get(); }

void SCameraAdjust::OnCreate() {
  Single<Handle<SCameraAdjust>>() = this;
  rawFieldOfView_ = Object().Get<Camera>().fieldOfView;
}

void SCameraAdjust::OnStart() {
  fixScale = FitScale(Application::Get().screenSize);
  Util::Trace("CameraAdjust.fieldOfView:{}", fixScale);
  Object().Get<Camera>().fieldOfView = rawFieldOfView_ * fixScale;
  // Set before the event, because a listener that registers during the delivery is added only
  // after it and would otherwise miss the scale.
  listener.isFinishScale = true;
  listener.EmitEvent(kFieldOfViewUpdate);
}

void SFieldOfViewSyncScale::OnCreate() { rawScale_ = Object().LocalScale(); }

void SFieldOfViewSyncScale::OnStart() {
  const Handle<SCameraAdjust> fit = SCameraAdjust::instance();
  if (!fit) return;
  fit->listener.OnFieldOfViewUpdate(this, [this, fit] { Object().SetLocalScale(rawScale_ * fit->fixScale); });
}

}  // namespace plummet
