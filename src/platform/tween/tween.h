#pragma once

#include <cmath>
#include <functional>
#include <type_traits>

#include "platform/core/handle.h"
#include "platform/core/numbers/math.h"
#include "platform/tween/ease.h"

namespace plummet {

struct TweenState;

// Names a running animation. It starts with the next tween step, and ends when it completes, is killed or
// its owner is gone; after that every call on it does nothing. Its callbacks may capture the owner's `this`;
// anything else they touch is reached through a Handle or wrapped in Bound.
class Tween {
 public:
  // Called when the tween's delay is over; gives the function that shows each eased share.
  using Begin = std::function<std::function<void(float share)>(bool relative)>;
  using Callback = std::function<void()>;

  Tween() = default;

  static Tween Custom(Owner owner, float seconds, Begin begin);
  static Tween Wait(Owner owner, float seconds);
  // Tweens that play one after another; linear and empty at first.
  static Tween Sequence(Owner owner);

  // From what `get` answers when the tween begins, to `end`. T is a number or a vector.
  template <class T, class Get, class Set>
  static Tween To(Owner owner, Get get, Set set, T end, float seconds) {
    return Custom(owner, seconds, [=](bool relative) {
      const T start = get();
      const T last = relative ? start + end : end;
      return [=](float share) mutable { set(share == 1 ? last : Between(start, last, share)); };
    });
  }

  template <class T, class Set>
  static Tween FromTo(Owner owner, T start, T end, float seconds, Set set) {
    return To<T>(
        owner, [start] { return start; }, std::move(set), end, seconds);
  }

  // The default is OutQuad.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  // How many times it plays from its start: 0 and 1 are once, -1 is for ever.
  Tween SetLoops(int count) const;
  // The end value is added to the start value.
  Tween SetRelative() const;
  // The frame no longer moves it; only GoTo does, and completing does not kill it.
  Tween SetManual() const;
  // Each replaces the callback set before. The kill callback runs however the tween ends, so it alone may
  // find the owner gone.
  Tween OnComplete(Callback callback) const;
  Tween OnKill(Callback callback) const;

  // For a sequence, which takes the step over with its delay and loops.
  Tween Append(Tween step) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Callback callback) const;

  bool IsActive() const;
  bool IsComplete() const;
  // Seconds since it was started, delay included. Time only moves forward.
  float Elapsed() const;
  void GoTo(float elapsed) const;
  // Ends it where it stands, without completing.
  void Kill() const;

  bool operator==(const Tween&) const = default;

 private:
  template <class T>
  static T Between(T from, T to, float share) {
    if constexpr (std::is_integral_v<T>) {
      return from + static_cast<T>(std::llround(static_cast<double>(to - from) * share));
    } else {
      return from + (to - from) * share;
    }
  }
  TweenState* State() const;
  template <class T>
  Tween With(T TweenState::*setting, T value) const;

  Id id_;
};

void KillTweens(Owner owner);
// Makes room ahead of time; there is no limit.
void ReserveTweens(int tweens, int sequences);
// The frame's tween step.
void AdvanceTweens(float seconds);
int CountTweens();

}  // namespace plummet
