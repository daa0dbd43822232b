/*
 * Keeps the list of running tweens and carries out the calls made on Tween handles. A handle holds
 * an id and looks its state up at each call, so once the state is gone the call finds nothing and
 * has no effect. Custom adds a state to the end of the list, and Append moves one from there into
 * the steps of a sequence. AdvanceTweens moves the list on by a frame and is where finished and
 * empty places are removed.
 */
#include "platform/tween/tween.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/scope.h"
#include "platform/tween/tween_state.h"

namespace plummet {
namespace {

// Callbacks start and kill tweens while the list is walked, so it is walked by index and tidied afterwards.
// A tween that moved into a sequence leaves an empty place.
struct RunningTweens {
  std::vector<std::unique_ptr<TweenState>> list;
};

auto& Running() { return Single<RunningTweens>().list; }

// A tween whose setter fails would fail again in every frame.
void Move(TweenState& tween, double time) {
  bool moved = false;
  Guarded([&] {
    tween.GoTo(time);
    moved = true;
  });
  // A manual tween that completes is kept, so it can still be asked whether it is complete.
  if (!moved || (tween.complete && !tween.manual)) tween.Kill();
}

}  // namespace

Tween Tween::Custom(Owner owner, float seconds, Begin begin) {
  Tween tween;
  tween.id_ =
      Running()
          .emplace_back(std::make_unique<TweenState>(owner, std::max(seconds, 0.0f), std::move(begin)))
          ->Identity();
  return tween;
}

// With no begin function there is nothing to show; time passes and the callbacks run.
Tween Tween::Wait(Owner owner, float seconds) { return Custom(owner, seconds, nullptr); }

// Its length starts at 0 and grows with each step appended.
Tween Tween::Sequence(Owner owner) { return Wait(owner, 0); }

TweenState* Tween::State() const { return static_cast<TweenState*>(Tracked::Find(id_)); }

template <class T>
Tween Tween::With(T TweenState::*setting, T value) const {
  if (State()) State()->*setting = std::move(value);
  return *this;
}

Tween Tween::SetEase(Ease ease) const { return With(&TweenState::ease, ease); }
// T is named because the member is a double and the argument a float, which deduction would not
// reconcile.
Tween Tween::SetDelay(float seconds) const { return With<double>(&TweenState::delay, seconds); }
Tween Tween::SetLoops(int count) const { return With(&TweenState::loops, count); }
Tween Tween::SetRelative() const { return With(&TweenState::relative, true); }
Tween Tween::SetManual() const { return With(&TweenState::manual, true); }
Tween Tween::OnComplete(Callback callback) const {
  return With(&TweenState::onComplete, std::move(callback));
}
Tween Tween::OnKill(Callback callback) const { return With(&TweenState::onKill, std::move(callback)); }

Tween Tween::Append(Tween step) const {
  if (!State() || !step.State()) return *this;
  // Searched from the back, where a step made just now is found at once.
  const auto place = std::find_if(Running().rbegin(), Running().rend(),
                                  [&](const auto& tween) { return tween.get() == step.State(); });
  if (place == Running().rend()) throw std::logic_error("A tween can be a step of only one sequence");
  // The length is taken now, so the step's delay and loops must be set before it is appended. Two
  // seconds played three times after a delay of 0.5 add 6.5.
  State()->seconds += step.State()->Length();
  State()->steps.push_back(std::move(*place));
  return *this;
}

Tween Tween::AppendInterval(float seconds) const { return Append(Wait(Owner::App(), seconds)); }

Tween Tween::AppendCallback(Callback callback) const {
  // A wait of no length completes as soon as the sequence reaches it, and its completion is the
  // callback.
  return State() ? Append(Wait(State()->owner, 0).OnComplete(std::move(callback))) : *this;
}

bool Tween::IsActive() const { return State() && State()->IsAlive(); }
bool Tween::IsComplete() const { return State() && State()->complete; }
float Tween::Elapsed() const { return State() ? static_cast<float>(State()->elapsed) : 0; }

void Tween::GoTo(float elapsed) const {
  if (State()) Move(*State(), elapsed);
}

void Tween::Kill() const {
  if (State()) State()->Kill();
}

void KillTweens(Owner owner) {
  // The count is fixed first, so tweens that a kill callback starts are not visited.
  for (size_t i = 0, count = Running().size(); i < count; ++i) {
    if (Running()[i] && Running()[i]->owner == owner) Running()[i]->Kill();
  }
}

void ReserveTweens(int tweens, int sequences) { Running().reserve(tweens + sequences); }

void AdvanceTweens(float seconds) {
  // Tweens started during the walk lie beyond this count and wait for the next step.
  for (size_t i = 0, count = Running().size(); i < count; ++i) {
    // A plain pointer to the state stays good when a callback makes the list grow; a reference to
    // its place in the list would not.
    TweenState* tween = Running()[i].get();
    if (!tween) continue;
    if (!tween->manual) Move(*tween, tween->elapsed + seconds);
    // Checked after the move, whose callbacks may end the owner, and for manual tweens too.
    if (!tween->owner.IsAlive()) tween->Kill();
  }
  std::erase_if(Running(), [](const auto& tween) { return !tween || tween->IsGone(); });
}

int CountTweens() {
  return static_cast<int>(
      std::ranges::count_if(Running(), [](const auto& tween) { return tween && tween->IsAlive(); }));
}

}  // namespace plummet
