#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/handle.h"

namespace plummet {

// A thread of the native layer, on which it calls the game back in the order of posting. Callbacks are let go
// when a frame begins, and a driven frame waits for them, so that they always meet the game in the same
// frame. Those still waiting when it is destroyed are dropped.
class CallbackThread : Tracked {
 public:
  CallbackThread();
  ~CallbackThread() override;

  // Main thread only. The delay runs on the device's clock, so also while the game is away.
  void Post(std::function<void()> callback, double delaySeconds = 0);

 private:
  struct Waiting {
    int64_t dueMillis;
    std::function<void()> callback;
  };

  void ReleaseDue();
  void Work();

  std::vector<Waiting> waiting_;

  std::mutex mutex_;  // guards the next two
  std::deque<std::function<void()>> released_;
  bool stopping_ = false;
  std::condition_variable changed_;
  std::thread thread_;
};

}  // namespace plummet
