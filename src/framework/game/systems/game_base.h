#pragma once

#include "platform/scene/scene_object.h"

namespace plummet {

// Base of the game's scene components: it hands the engine's callbacks on to the hooks below.
class GameBase : public Component {
 protected:
  // At creation, and before the first frame.
  virtual void _Init() {}
  virtual void _OnStart() {}
  // The base versions of these three switch the hook off, so an override must not call them.
  virtual void _FixedUpdate() { Component::OnPhysicsStep(); }
  virtual void _Update() { Component::OnUpdate(); }
  virtual void _LateUpdate() { Component::OnLateUpdate(); }
  virtual void _Destroy() {}

  virtual void _OnApplicationQuit() {}
  virtual void _OnApplicationPause(bool /*ispause*/) {}
  virtual void _OnApplicationFocus() {}

  virtual void _OnMouseDown() {}
  virtual void _OnMouseDrag() {}
  virtual void _OnMouseUp() {}
  virtual void _OnCollisionEnter(const Collision&) {}

 private:
  void OnCreate() final { _Init(); }
  void OnStart() final { _OnStart(); }
  void OnPhysicsStep() final { _FixedUpdate(); }
  void OnUpdate() final { _Update(); }
  void OnLateUpdate() final { _LateUpdate(); }
  void OnDestroy() final { _Destroy(); }
  void OnQuit() final { _OnApplicationQuit(); }
  void OnPause(bool paused) final { _OnApplicationPause(paused); }
  void OnFocus(bool) final { _OnApplicationFocus(); }
  void OnPress() final { _OnMouseDown(); }
  void OnDrag() final { _OnMouseDrag(); }
  void OnRelease() final { _OnMouseUp(); }
  void OnCollision(const Collision& collision) final { _OnCollisionEnter(collision); }
};

}  // namespace plummet
