/*
 * Decides when a component runs, from its own switch, its creation and its object, and calls the
 * hooks on each change.
 */
#include "platform/scene/component.h"

#include "platform/scene/world.h"

namespace plummet {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  UpdateRunning();
}

void Component::Create() {
  if (created_ || object_->IsGone()) return;
  created_ = true;
  Guarded([this] { OnCreate(); });
  UpdateRunning();
}

void Component::UpdateRunning() {
  const bool running = created_ && enabled_ && object_->IsActiveInTree();
  if (running == running_) return;
  // Set before the hook, so that a change made inside the hook is compared with the new state.
  running_ = running;
  if (running) World::Get().Enlist(*this);
  Guarded([&] { running ? OnEnable() : OnDisable(); });
}

}  // namespace plummet
