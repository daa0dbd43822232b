/*
 * Delivers named events to their listeners synchronously, in the order in which they were added.
 */
#include "framework/game/systems/event_sys.h"

namespace plummet {

void EventSys::AddListionter(const std::string& name, Owner owner, EventDelget callback) {
  auto& list = listeners_[name];
  if (!list) list = std::make_shared<std::deque<EventDelget>>();
  if (callback) list->push_back(Bound(owner, std::move(callback)));
}

void EventSys::TriggerEvent(const std::string& name, const IData& data) {
  const auto found = listeners_.find(name);
  if (found == listeners_.end()) return;
  // This copy keeps the list alive if a callback removes the name, so the remaining listeners are
  // still called.
  const auto list = found->second;
  for (size_t i = 0; i < list->size(); ++i) (*list)[i](data);
}

}  // namespace plummet
