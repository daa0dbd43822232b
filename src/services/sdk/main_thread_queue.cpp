#include "services/sdk/main_thread_queue.h"

#include <atomic>
#include <cmath>
#include <future>
#include <thread>

#include "platform/core/scope.h"
#include "platform/core/time.h"
#include "platform/scene/scene_object.h"

namespace plummet {
namespace {

struct LoomState {
  Handle<Loom> current;
  std::atomic<int> numThreads = 0;
  std::vector<std::future<void>> workers;  // last, since destroying them waits for their end
};

}  // namespace

void LoomQueue::QueueOnMainThread(Action action, float seconds) {
  if (seconds == 0 || std::isnan(seconds)) {
    const std::lock_guard lock(actionsMutex_);
    _actions.push_back(std::move(action));
  } else {
    const std::lock_guard lock(delayedMutex_);
    _delayed.push_back({Time::Now() + seconds, std::move(action)});
  }
}

std::vector<LoomQueue::Action> LoomQueue::TakeActions() {
  const std::lock_guard lock(actionsMutex_);
  return std::exchange(_actions, {});
}

std::vector<LoomQueue::Action> LoomQueue::TakeDue() {
  const std::lock_guard lock(delayedMutex_);
  const auto isDue = [now = Time::Now()](const DelayedQueueItem& item) { return item.Time <= now; };
  std::vector<Action> due;
  for (DelayedQueueItem& item : _delayed) {
    if (isDue(item)) due.push_back(std::move(item.Action));
  }
  std::erase_if(_delayed, isDue);
  return due;
}

Loom& Loom::Current() {
  const Handle<Loom>& current = Single<LoomState>().current;
  if (current) return *current;
  SceneObject& object = SceneObject::Create("Loom");
  object.KeepAcrossScenes();
  return object.Add<Loom>();
}

void Loom::QueueOnMainThread(LoomQueue::Action action, float seconds) {
  Current().queue_->QueueOnMainThread(std::move(action), seconds);
}

void Loom::RunAsync(std::function<void()> action) {
  using namespace std::chrono_literals;
  LoomState& state = Single<LoomState>();
  while (state.numThreads >= MaxThreads) std::this_thread::sleep_for(1ms);
  std::erase_if(state.workers, [](auto& worker) { return worker.wait_for(0s) == std::future_status::ready; });

  ++state.numThreads;
  state.workers.push_back(std::async(std::launch::async, [&state, action = std::move(action)] {
    try {
      action();
    } catch (...) {
      // Nobody waits for the outcome, and the place must be given back.
    }
    --state.numThreads;
  }));
}

void Loom::OnCreate() {
  Single<LoomState>().current = this;
  queue_ = std::make_shared<LoomQueue>();
}

void Loom::OnUpdate() {
  for (const auto& action : queue_->TakeActions()) Guarded(action);
  for (const auto& action : queue_->TakeDue()) Guarded(action);
}

}  // namespace plummet
