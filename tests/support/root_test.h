#pragma once

#include "framework/app/root/player.h"
#include "support/engine_test.h"

namespace plummet {

// An engine whose application root has booted, after every restart too.
class RootTest : public EngineTest {
 protected:
  // The place to declare presenters, plug in ports and write assets.
  virtual void BeforeBoot() {}

  void OnStarted() override {
    BeforeBoot();
    SPlayer::instance().CheckInit();
  }
};

}  // namespace plummet
