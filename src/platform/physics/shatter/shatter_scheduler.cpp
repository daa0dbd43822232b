/*
 * Drops tasks whose object is gone, then serves one, taken off the list first because its handler
 * may add more.
 */
#include "platform/physics/shatter/shatter_scheduler.h"

namespace plummet {

void ShatterScheduler::OnUpdate() {
  std::erase_if(tasks_, [](const Task& task) { return !task.object; });
  if (tasks_.empty()) return;
  const Task task = tasks_.front();
  tasks_.erase(tasks_.begin());
  task.object->Send("Shatter", task.point);
}

}  // namespace plummet
