#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "platform/core/handle.h"
#include "platform/core/routine.h"

namespace plummet {

class Collider;
class Record;
class SceneObject;
struct Collision;

// A piece of behaviour on a scene object, which owns it. Templates and clones copy components with their
// copy constructors, so a component finds its neighbours and takes its resources in OnCreate, not earlier.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component& other) : Tracked(other), enabled_(other.enabled_), copy_(other.copy_) {}

  SceneObject& Object() const { return *object_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active and has active ancestors.
  bool IsRunning() const { return running_; }

  RoutineHandle StartRoutine(Routine routine) { return plummet::StartRoutine(this, std::move(routine)); }

  // The members that a template may set.
  virtual void Describe(Record&) {}

  // Once, as soon as the whole copy of the template stands, whether enabled or not.
  virtual void OnCreate() {}
  // Whenever IsRunning changes.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before the component's first physics step or update.
  virtual void OnStart() {}
  // The base versions take the component off the hook's list, so overrides must not call them.
  virtual void OnPhysicsStep() { idle_ |= kPhysicsStep; }
  virtual void OnUpdate() { idle_ |= kUpdate; }
  virtual void OnLateUpdate() { idle_ |= kLateUpdate; }
  // Handles to the object already read as empty; Object() and its components can still be used.
  virtual void OnDestroy() {}

  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

  // The finger pressed on the object's collider, is still down, was lifted.
  virtual void OnPress() {}
  virtual void OnDrag() {}
  virtual void OnRelease() {}
  // A contact began.
  virtual void OnTrigger(Collider& /*other*/) {}
  virtual void OnCollision(const Collision&) {}
  // The object's renderer has left the view of every camera.
  virtual void OnBecameInvisible() {}

  virtual void OnMessage(std::string_view /*name*/, const std::any& /*argument*/) {}

 private:
  friend class SceneObject;
  friend class World;
  enum Hook : unsigned { kPhysicsStep = 1, kUpdate = 2, kLateUpdate = 4 };
  using Copy = std::unique_ptr<Component> (*)(const Component&);

  void Create();
  void UpdateRunning();

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  unsigned idle_ = 0;    // hooks that are not overridden
  unsigned listed_ = 0;  // hooks whose lists hold this component
  Copy copy_ = nullptr;
};

}  // namespace plummet
