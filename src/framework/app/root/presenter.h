#pragma once

#include <cstdint>
#include <string>

#include "framework/app/root/player.h"
#include "framework/app/util/util.h"

namespace plummet {

// A feature's controller, alive for the whole run. The application root makes one of each class declared with
// `ReflectionUtils::Declare<SPresenter, ...>()` and calls its hooks, highest priority first.
class SPresenter : public Tracked {
 public:
  virtual int Priority() const { return 0; }
  virtual std::string logTag() const { return "Presenter"; }

  // The boot: every presenter wakes, then every one initialises, then every one enters.
  virtual void OnAwake() {}
  virtual void OnInit() = 0;
  virtual void OnEnter() {}

  virtual void Update(float /*dt*/) {}
  virtual void OnSecondTick() {}
  virtual void OnNewDay() {}
  virtual void OnOfflineTimeTick(int64_t /*offlineSeconds*/) {}
  virtual void OnEnterMainScene() {}
  virtual void OnExitMainScene() {}

  // Drops what the owner has registered with this presenter.
  virtual void RemoveListener(Owner) {}

  std::string ToLogMessage(const auto&... values) const { return Util::ToLogMessage(logTag(), values...); }
  // Writes whatever the debug-log switch says.
  void LogDebug(const auto&... values) const { Log(ToLogMessage(values...)); }
};

// Base of the presenter T. If T has a public `listener`, a field or a function, SPlayer::RemoveAllListener
// reaches it.
template <class T>
class Presenter : public SPresenter {
 public:
  static T& Instance() {
    T*& instance = Single<Cache>().instance;
    if (!instance) instance = &SPlayer::GetPresenter<T>();
    return *instance;
  }

  void RemoveListener([[maybe_unused]] Owner owner) override {
    [[maybe_unused]] T& self = static_cast<T&>(*this);
    if constexpr (requires { self.listener.Remove(owner); }) {
      self.listener.Remove(owner);
    } else if constexpr (requires { self.listener().Remove(owner); }) {
      self.listener().Remove(owner);
    }
  }

 private:
  struct Cache {
    T* instance = nullptr;
  };
};

}  // namespace plummet
