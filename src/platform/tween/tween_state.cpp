/*
 * Works out what a tween shows at a given time. GoTo takes off the delay, finds the loop and
 * leaves the rest to Show, which passes an eased share to the tween's own function and plain time
 * to its steps, each through its own GoTo. Rewind readies the steps for another loop.
 */
#include "platform/tween/tween_state.h"

#include <algorithm>

#include "platform/core/log.h"

namespace plummet {
namespace {

// Without it, rounding could make six sixtieths fall short of a tenth of a second.
constexpr double kSlack = 1e-5;

}  // namespace

double TweenState::Length() const { return delay + seconds * std::max(loops, 1); }

void TweenState::GoTo(double time) {
  if (complete || !IsAlive()) return;
  elapsed = time;
  const double played = time - delay;
  if (played < -kSlack) return;

  // An endless tween does not end unless it has no length, which could not be divided into loops.
  const bool ends = (loops >= 0 || seconds <= 0) && time >= Length() - kSlack;
  // Loops count from 0: with one second a loop, 2.5 seconds played is loop 2, shown at 0.5.
  const int64_t loop = ends || seconds <= 0 ? std::max(loops, 1) - 1 : static_cast<int64_t>(played / seconds);
  // A long frame may pass several loops; each is shown to its end so that its steps still
  // complete.
  for (; loop_ < loop && IsAlive(); ++loop_) {
    Show(seconds);
    for (const auto& step : steps) step->Rewind();
  }
  Show(ends ? seconds : played - seconds * static_cast<double>(loop));

  if (!ends || !IsAlive()) return;
  complete = true;
  // A copy, as the callback may replace itself.
  if (onComplete) Guarded(Tween::Callback(onComplete));
}

void TweenState::Show(double time) {
  if (begin && IsAlive()) {
    // Begun once, so later loops start from the same value.
    if (!show_) show_ = begin(relative);
    show_(Eased(ease, seconds > 0 ? static_cast<float>(time / seconds) : 1));
  }
  for (size_t i = 0; i < steps.size() && time >= -kSlack && IsAlive(); ++i) {
    steps[i]->GoTo(time);
    time -= steps[i]->Length();
  }
}

void TweenState::Rewind() {
  complete = false;
  loop_ = 0;
  for (const auto& step : steps) step->Rewind();
}

void TweenState::Kill() {
  if (IsGone()) return;
  Retire();
  // Steps run their kill callbacks before the sequence runs its own.
  for (const auto& step : steps) step->Kill();
  if (onKill) Guarded(onKill);
}

}  // namespace plummet
