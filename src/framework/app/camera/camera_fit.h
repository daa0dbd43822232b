#pragma once

#include "framework/app/events/event_dispatch.h"
#include "platform/core/numbers/math.h"
#include "platform/scene/component.h"

namespace plummet {

// Widens its object's camera on a screen that is taller than the design, so that the scene's width still
// fits.
class SCameraAdjust : public Component {
 public:
  class Listener : public SEventDispatch<int> {
   public:
    // Also calls at once when the scale is known already.
    void OnFieldOfViewUpdate(Owner owner, Callback callback);

    bool isFinishScale = false;
  };

  // The newest; null when there is none.
  static SCameraAdjust* instance();

  Listener listener;
  float fixScale = 1;

 private:
  void OnCreate() override;
  void OnStart() override;

  float rawFieldOfView_ = 0;
};

// Scales its object along with the camera's fit.
class SFieldOfViewSyncScale : public Component {
  void OnCreate() override;
  void OnStart() override;

  Vec3 rawScale_{1};
};

}  // namespace plummet
