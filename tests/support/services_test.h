#pragma once

#include "framework/app/root/player.h"
#include "platform/native/stand_in.h"
#include "services/wiring.h"
#include "support/engine_test.h"

namespace plummet {

// An engine with the services wired in. Nothing has booted yet, so a test can set the device up first.
class ServicesTest : public EngineTest {
 protected:
  void OnStarted() override { WireServices(); }

  static void Device(std::string_view mergePatch) { StandIn::Get().Patch(mergePatch); }
  static void Boot() { SPlayer::instance().CheckInit(); }
  static void EnterMainScene() {
    Boot();
    SPlayer::OnEnterMainScene();
  }

  void StartOn(Platform platform) {
    options.platform = platform;
    Start();
  }

  // The native calls since they were last taken, as in `Jump["Market",""]`: all, or those of one method.
  std::vector<std::string> TakeNativeCalls(std::string_view method = "") {
    std::vector<std::string> calls;
    for (const auto& call : TakeEvents(Journal::Entry::Kind::Native)) {
      if (method.empty() || call.text == method) calls.push_back(call.text + call.args);
    }
    return calls;
  }
};

}  // namespace plummet
