#pragma once

#include "platform/core/scope.h"
#include "platform/scene/scene_object.h"

namespace plummet {

// Counts whole seconds, on a scene object of its own.
class Timer : public Component {
 public:
  static Timer& Ins() {
    auto& instance = Single<Handle<Timer>>();
    if (!instance) instance = SceneObject::Create("ZKTimer").Add<Timer>();
    return *instance;
  }

  void StartTimer() {
    // Two counts side by side would run at double speed.
    counting_.Stop();
    counting_ = StartRoutine(Count());
  }
  void ResetTimer() { time = 0; }

  int time = 0;

 private:
  Routine Count() {
    for (time = 0;; ++time) co_await Seconds(1);
  }

  RoutineHandle counting_;
};

}  // namespace plummet
