#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/scope.h"
#include "platform/scene/scene_object.h"

namespace plummet {

// Owns the root objects and runs their components' hooks, in the order in which they began to run.
class World {
 public:
  static World& Get() { return Single<World>(); }

  // The first active object with that name or tag; null when there is none.
  SceneObject* FindByName(std::string_view name) const { return FindActive(&SceneObject::name, name); }
  SceneObject* FindByTag(std::string_view tag) const { return FindActive(&SceneObject::tag, tag); }
  int CountObjects() const;

  void RunPhysicsHooks() { Run(Component::kPhysicsStep, &Component::OnPhysicsStep); }
  void RunUpdates() { Run(Component::kUpdate, &Component::OnUpdate); }
  void RunLateUpdates() { Run(Component::kLateUpdate, &Component::OnLateUpdate); }
  // Calls every running component.
  void Broadcast(const std::function<void(Component&)>& call);

  // Destroys the objects that are not kept across scenes.
  void ClearScene() { Clear(false); }
  void ClearAll() { Clear(true); }

 private:
  friend class Component;
  friend class SceneObject;

  SceneObject* FindActive(std::string SceneObject::*label, std::string_view value) const;
  void Clear(bool keptToo);
  void Enlist(Component& component);
  void StartNewcomers();
  void Run(Component::Hook hook, void (Component::*call)());
  std::vector<SceneObject*> Objects() const;
  std::vector<Handle<Component>>& ListOf(Component::Hook hook) { return lists_[hook / 2]; }

  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::vector<Handle<Component>> newcomers_;
  std::array<std::vector<Handle<Component>>, 3> lists_;
};

}  // namespace plummet
