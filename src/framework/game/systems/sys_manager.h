#pragma once

#include "framework/game/systems/game_base.h"
#include "framework/game/systems/one_of_each.h"
#include "platform/core/scope.h"

namespace plummet {

// Base of the game framework's systems.
class ISys : public Tracked {
 public:
  // Once, when it is loaded, and then every frame.
  virtual void _InitSys() {}
  virtual void _UpdateSys() {}
};

// clang-format off
enum class SysEnum {
  AudioSys, EventSys, UISys, GameSaveSys, GameSys, PoolSys, ExcelSys, InputSys, NetSys,
  AssetsBundleSys, UIViewSys,
};
// clang-format on

// The component of the framework's host object: it ticks the systems, and owns the routines that must outlive
// whoever started them.
class ObjectBase : public GameBase {
 public:
  RoutineHandle StartCortinue(Routine routine) { return StartRoutine(std::move(routine)); }
  // Nothing happens for one that is gone.
  void DestoryObj(Handle<SceneObject> object);
  SceneObject& InstantiateGO(const SceneObject& original) { return original.Clone(); }

 private:
  void _Update() override;
};

// The loaded systems, one of each exact class, ticked in the order of their loading.
class SysManager {
 public:
  // Makes the host object in the current scene, unless there is one.
  static void InitSys();
  // Both throw without a host.
  static plummet::ObjectBase& ObjectBase() { return *Single<SysManager>().host_; }
  static SceneObject& SysGame() { return ObjectBase().Object(); }

  template <class T>
  static void LoadSys() {
    const bool again = Systems().Find<T>() != nullptr;
    LogLoading(typeid(T), again);
    if (again) return;
    auto system = std::make_unique<T>();
    system->_InitSys();
    Systems().Add(std::move(system));
  }

  // A system that is not loaded is made afresh for each call, and lasts until the frame ends.
  template <class T>
  static T& GetSys() {
    return Systems().Get<T>();
  }

  static void UpdateSys() { Systems().ForEach(&ISys::_UpdateSys); }

 private:
  static OneOfEach<ISys>& Systems() { return Single<SysManager>().systems_; }

  OneOfEach<ISys> systems_;
  Handle<plummet::ObjectBase> host_;
};

}  // namespace plummet
