#pragma once

#include "platform/scene/component.h"

namespace plummet {

// Adds the UI-automation agent when debug logging is on. It starts with the first scene, after the boot has
// settled whether it is.
class AutomationStarter : public Component {
 public:
  static void Init();

  void OnStart() override { Init(); }
};

}  // namespace plummet
