/*
 * Carries callbacks from the main thread to a worker in two stages. Posted ones wait in a list
 * that only the main thread touches; at the start of a frame the due ones move, under the mutex,
 * to a queue that the worker empties one by one. One condition variable serves both directions: it
 * wakes the worker for new work, and a driven frame once the queue is empty.
 */
#include "platform/native/callback_thread.h"

#include <algorithm>
#include <cmath>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace plummet {

// The thread is the last member, so the mutex, queue and flag exist before Work() first uses them.
CallbackThread::CallbackThread() : thread_([this] { Work(); }) {
  Application::Get().frameBegins.Connect(static_cast<Tracked*>(this), [this] { ReleaseDue(); });
}

CallbackThread::~CallbackThread() {
  {
    // Set under the lock, or the worker could miss it between its check and its wait. A callback
    // that is already running is finished before the join returns.
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void CallbackThread::Post(std::function<void()> callback, double delaySeconds) {
  // Without a delay the entry is due at the next frame whatever the clock says; 1.5 seconds makes
  // it due 1500 ms from now.
  const int64_t due = delaySeconds > 0 ? Time::UnixMillis() + std::llround(delaySeconds * 1000) : INT64_MIN;
  waiting_.push_back({due, std::move(callback)});
}

void CallbackThread::ReleaseDue() {
  if (waiting_.empty()) return;
  const int64_t now = Time::UnixMillis();
  const auto isDue = [now](const Waiting& entry) { return entry.dueMillis <= now; };

  std::unique_lock lock(mutex_);
  for (Waiting& entry : waiting_) {
    if (isDue(entry)) released_.push_back(std::move(entry.callback));
  }
  std::erase_if(waiting_, isDue);
  changed_.notify_all();
  // The wait gives up the mutex, so the worker can go on. As the main thread stands still here, a
  // callback must not wait for it.
  if (Time::IsDriven()) changed_.wait(lock, [this] { return released_.empty(); });
}

void CallbackThread::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || !released_.empty(); });
    if (stopping_) return;
    // Its place in the queue is kept until it has run: a driven frame waits for the queue to empty.
    const auto callback = std::move(released_.front());
    // Unlocked while the callback runs, so that the main thread can release more meanwhile. Only
    // this thread removes entries, so the front is still the same one afterwards.
    lock.unlock();
    Guarded(callback);
    lock.lock();
    released_.pop_front();
    changed_.notify_all();
  }
}

}  // namespace plummet
