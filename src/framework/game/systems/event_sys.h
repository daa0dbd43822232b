#pragma once

#include <deque>
#include <map>
#include <string>

#include "framework/game/systems/data.h"
#include "framework/game/systems/sys_manager.h"

namespace plummet {

// Events by name, each with a payload. A listener added during a delivery is called in it too.
class EventSys : public ISys {
 public:
  using EventDelget = std::function<void(const IData& data)>;

  void AddListionter(const std::string& name, Owner owner, EventDelget callback);
  // Every listener of the name, whoever owns it.
  void RemoveListionter(const std::string& name) { listeners_.erase(name); }
  void TriggerEvent(const std::string& name, const IData& data);

 private:
  // Shared with the deliveries under way; a deque keeps a running callback in its place.
  std::map<std::string, std::shared_ptr<std::deque<EventDelget>>> listeners_;
};

}  // namespace plummet
