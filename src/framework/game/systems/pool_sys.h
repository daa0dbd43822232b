#pragma once

#include <deque>
#include <string>

#include "framework/game/systems/sys_manager.h"
#include "platform/ui/widget.h"

namespace plummet {

// Parks scene objects and widgets for reuse, and hands out the oldest first. A pool serves one kind of each:
// a path or URL matters only when nothing is parked. What was destroyed while parked is forgotten.
class IPool : public Tracked {
 public:
  SceneObject& GetObj(const std::string& path);
  // One of that name, or else a copy of the template "Game/<name>".
  SceneObject& GetAppointObj(const std::string& name);
  void RecycleObj(SceneObject& object);

  ui::Widget& GetFGobj(const std::string& url);
  void RecycleGObj(ui::Widget& widget);

 private:
  std::deque<Handle<SceneObject>> objects_;
  std::deque<Handle<ui::Widget>> widgets_;
};

// The pools, one of each exact class and shared by every PoolSys.
class PoolSys : public ISys {
 public:
  template <class T>
  T& CreatPool() {
    T* existing = Pools().Find<T>();
    if (!existing) return Pools().Add(std::make_unique<T>());
    LogLoading(typeid(T), true);
    return *existing;
  }

  // A pool that was never created is made afresh for each call, and lasts until the frame ends.
  template <class T>
  T& GetPool() {
    return Pools().Get<T>();
  }

 private:
  static OneOfEach<IPool>& Pools() { return Single<OneOfEach<IPool>>(); }
};

}  // namespace plummet
