/*
 * Keeps a list of components for each hook and calls those that run. A component first waits among
 * the newcomers; the next Run, whichever its hook, marks it started, lists it for the hooks it is
 * not idle for, and calls OnStart. The lists hold handles, so a component destroyed meanwhile is
 * found null, skipped, and dropped at the end of the pass.
 */
#include "platform/scene/world.h"

#include <algorithm>

namespace plummet {

std::vector<SceneObject*> World::Objects() const {
  std::vector<SceneObject*> all;
  for (const auto& root : roots_) root->Walk([&](SceneObject& object) { all.push_back(&object); });
  return all;
}

SceneObject* World::FindActive(std::string SceneObject::*label, std::string_view value) const {
  for (SceneObject* object : Objects()) {
    if (object->IsActiveInTree() && object->*label == value) return object;
  }
  return nullptr;
}

int World::CountObjects() const { return static_cast<int>(Objects().size()); }

void World::Broadcast(const std::function<void(Component&)>& call) {
  for (SceneObject* object : Objects()) {
    object->Notify([&](Component& component) {
      if (component.IsRunning()) call(component);
    });
  }
}

void World::Clear(bool keptToo) {
  // The newest first, as they may lean on older ones; and one at a time, as OnDestroy may change the list.
  const auto goes = [&](const auto& root) { return keptToo || !root->kept_; };
  // The loop relies on Destroy taking the root out of the list, or it would find the same one for
  // ever.
  while (true) {
    const auto root = std::find_if(roots_.rbegin(), roots_.rend(), goes);
    if (root == roots_.rend()) return;
    (*root)->Destroy();
  }
}

void World::Enlist(Component& component) {
  if (!component.started_) {
    newcomers_.emplace_back(component);
    return;
  }
  for (const auto hook : {Component::kPhysicsStep, Component::kUpdate, Component::kLateUpdate}) {
    if ((component.idle_ | component.listed_) & hook) continue;
    component.listed_ |= hook;
    ListOf(hook).emplace_back(component);
  }
}

void World::StartNewcomers() {
  // By index, as OnStart may add newcomers; they start in this same pass.
  for (size_t i = 0; i < newcomers_.size(); ++i) {
    Component* component = newcomers_[i].Get();
    if (!component || !component->running_ || component->started_) continue;
    // Set first, or Enlist would send the component back to the newcomers.
    component->started_ = true;
    Enlist(*component);
    Guarded([&] { component->OnStart(); });
  }
  newcomers_.clear();
}

void World::Run(Component::Hook hook, void (Component::*call)()) {
  StartNewcomers();
  auto& list = ListOf(hook);
  // The count is fixed beforehand: what a hook adds to the list meanwhile waits for the next pass.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (!component || !component->running_) continue;
    bool done = false;
    Guarded([&] {
      (component->*call)();
      done = true;
    });
    // A hook that fails would fail again in every frame, as a tween's setter would: the component leaves it.
    if (!done && list[i]) list[i]->idle_ |= hook;
  }
  std::erase_if(list, [hook](Handle<Component> component) {
    if (!component) return true;
    if (component->running_ && !(component->idle_ & hook)) return false;
    // Without this, Enlist would take the component for listed and not add it again.
    component->listed_ &= ~hook;
    return true;
  });
}

}  // namespace plummet
