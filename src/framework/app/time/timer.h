#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plummet {

// Interval timers that move only with Update. A timer with a key can be found again; every operation on an
// unknown key does nothing or answers 0. Timers may be set and removed from inside a callback. On a timer set
// that outlives the caller, wrap the callback in Bound.
class STimer {
 public:
  static constexpr int kForever = 0;

  // An empty key is no key. A live timer under the key is re-armed in its place, and stays paused if it was.
  void SetTimer(float interval, std::function<void()> callback, const std::string& key, int runCount);
  void RemoveTimer(const std::string& key);
  bool HasTimer(const std::string& key) const { return keyed_.contains(key); }
  // Spares the timers set during the Update that is running, although their keys are forgotten.
  void Clear();
  // Without the timers set during the Update that is running.
  int Count() const { return static_cast<int>(active_.size()); }

  void PauseTimerByKey(const std::string& key);
  void ResumeTimerByKey(const std::string& key);
  // Starts the current interval again.
  void ReClock(const std::string& key) { SetPassTime(key, 0); }
  // Makes the timer fire in the next Update.
  void CallTimer(const std::string& key);
  void SetInterval(const std::string& key, float interval);
  void SetPassTime(const std::string& key, float passTime);
  float GetPassTime(const std::string& key) const;
  float GetLeftTime(const std::string& key) const;
  int GetRunIndex(const std::string& key) const;

  // Each timer fires at most once; what is left of a long step makes it fire sooner the next time. A callback
  // that fails is logged, and its timer is removed.
  void Update(float delta);

 private:
  struct TimerNode {
    std::string key;
    std::function<void()> callback;
    float interval = 0;
    float passTime = 0;
    int runIndex = 0;
    int runCount = kForever;
    bool running = true;
    bool disposed = false;
  };
  using Node = std::shared_ptr<TimerNode>;

  Node Find(const std::string& key) const;
  void StepTimer(const Node& node, float delta);
  void RemoveNode(const Node& node);
  void Unlock();

  std::vector<Node> active_;
  std::vector<Node> delayed_;
  std::map<std::string, Node> keyed_;
  bool isLocked_ = false;
};

}  // namespace plummet
