#pragma once

#include "platform/core/numbers/math.h"
#include "platform/scene/scene_object.h"

namespace plummet {

// Tells the object whose collider the finger pressed on about the press, the hold and the release.
class PointerPicks {
 public:
  // For the engine. The camera that draws last has the first pick.
  void Press(Vec2 screen);
  void Release();
  // Once a frame, before that frame's touches.
  void Hold();

 private:
  Handle<SceneObject> pressed_;
};

}  // namespace plummet
