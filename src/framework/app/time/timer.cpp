/*
 * Fires callbacks after intervals measured by the deltas given to Update. Timers are shared nodes,
 * listed in active_ and, if they have a key, also in keyed_. Update steps through a copy of the
 * list while isLocked_ is set; new timers wait in delayed_ until Unlock moves them over, so they
 * are first stepped in the next Update.
 */
#include "framework/app/time/timer.h"

#include <utility>

#include "platform/core/log.h"

namespace plummet {

// The node is overwritten as a whole, so re-arming also resets the passed time and the run index.
void STimer::SetTimer(float interval, std::function<void()> callback, const std::string& key, int runCount) {
  Node node = Find(key);
  if (!node) {
    node = std::make_shared<TimerNode>();
    if (!key.empty()) keyed_[key] = node;
    (isLocked_ ? delayed_ : active_).push_back(node);
  }
  *node = {.key = key,
           .callback = std::move(callback),
           .interval = interval,
           .runCount = runCount,
           .running = node->running};
}

void STimer::RemoveTimer(const std::string& key) {
  if (const Node node = Find(key)) RemoveNode(node);
}

void STimer::Clear() {
  // An Update under way still holds these nodes in its copy; the mark keeps it from firing them.
  for (const Node& node : std::exchange(active_, {})) node->disposed = true;
  keyed_.clear();
}

void STimer::PauseTimerByKey(const std::string& key) {
  if (const Node node = Find(key)) node->running = false;
}

void STimer::ResumeTimerByKey(const std::string& key) {
  if (const Node node = Find(key)) node->running = true;
}

void STimer::CallTimer(const std::string& key) {
  if (const Node node = Find(key)) node->passTime = node->interval;
}

void STimer::SetInterval(const std::string& key, float interval) {
  if (const Node node = Find(key)) node->interval = interval;
}

void STimer::SetPassTime(const std::string& key, float passTime) {
  if (const Node node = Find(key)) node->passTime = passTime;
}

float STimer::GetPassTime(const std::string& key) const {
  const Node node = Find(key);
  return node ? node->passTime : 0;
}

float STimer::GetLeftTime(const std::string& key) const {
  const Node node = Find(key);
  return node ? node->interval - node->passTime : 0;
}

int STimer::GetRunIndex(const std::string& key) const {
  const Node node = Find(key);
  return node ? node->runIndex : 0;
}

void STimer::Update(float delta) {
  isLocked_ = true;
  // The copy also shares ownership, so a node removed by its own callback lives until its step is
  // over.
  for (const Node& node : std::vector(active_)) StepTimer(node, delta);
  Unlock();
}

void STimer::Unlock() {
  isLocked_ = false;
  for (const Node& node : std::exchange(delayed_, {})) active_.push_back(node);
}

STimer::Node STimer::Find(const std::string& key) const {
  const auto found = keyed_.find(key);
  return found == keyed_.end() ? nullptr : found->second;
}

void STimer::StepTimer(const Node& node, float delta) {
  if (!node->running || node->disposed) return;
  // With no interval, the first step only adds its delta and the next one fires.
  const bool firstStepWithoutInterval = node->interval <= 0 && node->passTime <= 0;
  node->passTime += delta;
  if (node->passTime < node->interval || firstStepWithoutInterval) return;

  // With an interval of 1 and a delta of 2.5, it fires once and keeps 1.5, so the next Update
  // fires it again.
  node->passTime -= node->interval;
  ++node->runIndex;
  // The last run removes the timer before the callback, which can then set a fresh timer under the
  // same key.
  if (node->runCount >= 1 && node->runIndex >= node->runCount) RemoveNode(node);
  // A copy, because the callback may re-arm its own timer.
  const auto callback = node->callback;
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& failure) {
    // A repeating timer would fail again at every firing, so it stops; the other timers go on.
    RemoveNode(node);
    LogFailure(failure);
  }
}

void STimer::RemoveNode(const Node& node) {
  node->disposed = true;
  // The key may already belong to a newer timer, set by this one's last callback, and that entry
  // must stay.
  if (Find(node->key) == node) keyed_.erase(node->key);
  std::erase(active_, node);
  std::erase(delayed_, node);
}

}  // namespace plummet
