#pragma once

#include "framework/game/systems/sys_manager.h"
#include "platform/core/signal.h"

namespace plummet {

// Passes presses on scene objects to its listeners, unless it is closed.
class InputSys : public ISys {
 public:
  using Callback = std::function<void(SceneObject&)>;

  // A callback without the object is kept, but nothing delivers to it.
  void OnMouseDown(Owner owner, std::function<void()> callback) {
    plainDown_.Connect(owner, std::move(callback));
  }
  void OnMouseDown(Owner owner, Callback callback) { down_.Connect(owner, std::move(callback)); }
  void OnMouseUp(Owner owner, Callback callback) { up_.Connect(owner, std::move(callback)); }
  void OnMouseDrag(Owner owner, Callback callback) { drag_.Connect(owner, std::move(callback)); }

  void _OnMouseDown(SceneObject& object) const { Deliver(down_, object); }
  void _OnMouseUp(SceneObject& object) const { Deliver(up_, object); }
  void _OnMouseDrag(SceneObject& object) const { Deliver(drag_, object); }

  void Open() {
    Log("开启检测！！！！");
    m_Detection = true;
  }
  void Close() {
    Log("关闭检测！！！！");
    m_Detection = false;
  }

 private:
  void Deliver(const Signal<SceneObject&>& listeners, SceneObject& object) const {
    if (m_Detection) listeners.Emit(object);
  }

  Signal<> plainDown_;
  Signal<SceneObject&> down_, up_, drag_;
  bool m_Detection = true;
};

}  // namespace plummet
