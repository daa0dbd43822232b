#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/automation/automation_agent.h"
#include "platform/engine/engine.h"

namespace plummet {

// Runs a driven engine by commands: one JSON object a line, answered by one. docs/driver.md lists them.
class Driver {
 public:
  struct Game {
    // Called in the first step, so that earlier commands can set the stage.
    std::function<void()> boot;
    std::function<Json()> describe;
  };

  Driver(Engine& engine, Game game);

  // A bad line is answered with its error, and changes nothing.
  std::string Answer(std::string_view line);
  // The app's ordinary quit, once.
  void Quit();
  bool HasQuit() const { return hasQuit_; }

 private:
  Json Run(const Json& command);
  Json Step(int frames, bool draw);

  Engine& engine_;
  Game game_;
  Handle<AutomationAgent> agent_;
  bool booted_ = false;
  bool hasQuit_ = false;
};

}  // namespace plummet
