#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/scene/component.h"

namespace plummet {

// Steps on their way to the main thread. Other threads hold it by shared ownership, so it is safe for them to
// use even while the game shuts down.
class LoomQueue {
 public:
  using Action = std::function<void()>;

  // Any thread. The action runs in the next frame, or once `seconds` of game time have passed.
  void QueueOnMainThread(Action action, float seconds = 0);

 private:
  friend class Loom;

  struct DelayedQueueItem {
    double Time;
    LoomQueue::Action Action;
  };

  std::vector<Action> TakeActions();
  std::vector<Action> TakeDue();

  std::mutex actionsMutex_;
  std::vector<Action> _actions;
  std::mutex delayedMutex_;
  std::vector<DelayedQueueItem> _delayed;
};

// Runs the main-thread queue once a frame, from an object that survives scene changes. An action that fails
// is logged, and the rest still run. The static operations are for the main thread; others use the Queue.
class Loom : public Component {
 public:
  static constexpr int MaxThreads = 8;

  static Loom& Current();
  static void QueueOnMainThread(LoomQueue::Action action, float seconds = 0);
  // Runs the action in the background and swallows its failure. Waits while MaxThreads are running.
  static void RunAsync(std::function<void()> action);

  const std::shared_ptr<LoomQueue>& Queue() const { return queue_; }

  void OnCreate() override;
  void OnUpdate() override;

 private:
  std::shared_ptr<LoomQueue> queue_;
};

}  // namespace plummet
