#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <typeindex>
#include <vector>

#include "framework/app/events/event_dispatch.h"
#include "framework/app/root/constants.h"
#include "framework/app/time/timer.h"
#include "platform/core/scope.h"
#include "platform/core/signal.h"

namespace plummet {

class SPresenter;

// The application root. It boots the framework once, owns the presenters, the global timer, the root events
// and the running state, and drives everything that happens once a frame.
class SPlayer : public Tracked {
 public:
  enum class EventType { OnGameInitFinish, OnSecondTick, OnRunningChange, OnUpdate, OnNewDay };

  class Listener : public SEventDispatch<EventType> {
   public:
    // Calls at once, and keeps nothing, when the game has already finished initialising.
    void OnGameInitFinish(Owner owner, Callback callback);
    void OnSecondTick(Owner owner, Callback callback) { Add(owner, EventType::OnSecondTick, callback); }
    void OnRunningChange(Owner owner, Callback callback) { Add(owner, EventType::OnRunningChange, callback); }
    void OnUpdate(Owner owner, Callback callback) { Add(owner, EventType::OnUpdate, callback); }
    void OnNewDay(Owner owner, Callback callback) { Add(owner, EventType::OnNewDay, callback); }
  };

  SPlayer();
  ~SPlayer() override;
  static SPlayer& instance() { return Single<SPlayer>(); }

  // Boots; later calls do nothing.
  void CheckInit();
  bool isInitValid() const { return isInit_; }
  void Update();
  void OnGameInitFinish();
  static void OnEnterMainScene();
  static void OnExitMainScene();

  static STimer& timer() { return instance().timer_; }
  static Listener& listener() { return instance().listener_; }
  // Drops what the owner has registered with the root and with every presenter.
  static void RemoveAllListener(Owner owner);
  // An owner has at most one update hook: a second one replaces it and goes last.
  static void AddUpdate(Owner owner, std::function<void()> hook);
  static void RemoveUpdate(Owner owner) { instance().updateHooks_.Disconnect(owner); }

  static bool isRunning();
  static void isRunning(bool running);
  // These change isRunning at once, but only its next write publishes the change.
  static void AddPauseGame() { ++instance().pauseCount_; }
  static void CostPauseGame() { --instance().pauseCount_; }
  static bool isPauseGameOtherTag() { return instance().pauseTag_; }
  static void isPauseGameOtherTag(bool paused) { instance().pauseTag_ = paused; }
  static void UpdateRunningState();

  // Set when there is no native layer, which then gets a set of saves of its own.
  static bool IsEmptyPackage() { return instance().isEmptyPackage_; }
  static void IsEmptyPackage(bool empty) { instance().isEmptyPackage_ = empty; }

  // The game clock, in seconds.
  static int64_t curTime() { return instance().curTime_; }
  static void curTime(int64_t time) { instance().curTime_ = time; }
  static bool isTimeOk();
  static float totalPlayTime();
  static float offlineTime();
  static int64_t countdownNewDay();
  static bool useNetworkTime() { return instance().useNetworkTime_; }
  static void useNetworkTime(bool use) { instance().useNetworkTime_ = use; }
  void RequestServerTime();
  void ResponseServerTime(int64_t time);
  void OnTimeUpdate(int64_t time);
  void OnNewDay();

  static void LoadAllPresenter();
  static bool HasPresenter(std::type_index type) { return FindPresenter(type) != nullptr; }
  static SPresenter& AddPresenter(std::unique_ptr<SPresenter> presenter);
  // Makes a missing presenter; one made after the boot gets none of the boot's hooks.
  template <class T>
  static T& GetPresenter() {
    SPresenter* found = FindPresenter(typeid(T));
    return static_cast<T&>(found ? *found : AddPresenter(std::make_unique<T>()));
  }

 private:
  static SPresenter* FindPresenter(std::type_index type);
  // A snapshot, because a hook may add a presenter.
  static std::vector<SPresenter*> Presenters();
  void SetUpClock();
  void TickSecond();

  Listener listener_;
  STimer timer_;
  Signal<> updateHooks_;
  std::vector<std::unique_ptr<SPresenter>> presenters_;
  // Those whose Update or OnSecondTick failed.
  std::set<const SPresenter*> failedUpdates_;
  std::set<const SPresenter*> failedTicks_;

  bool isInit_ = false;
  bool isInitAllPresenter_ = false;
  bool isGameInitFinish_ = false;
  bool isEmptyPackage_ = false;
  float sinceSecondTick_ = 0;

  bool runFlag_ = true;
  int pauseCount_ = 0;
  bool pauseTag_ = false;
  bool publishedRunning_ = true;

  int64_t curTime_ = 0;
  bool useNetworkTime_ = VarnexConst::UseNetworkTime;
};

}  // namespace plummet
