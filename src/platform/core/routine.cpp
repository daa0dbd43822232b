/*
 * Runs coroutines in step with the frames. StartRoutine stores a routine and advances it to its
 * first wait, and ResumeRoutines advances the stored ones after that. Awaiting an Until or another
 * Routine leaves a condition in the caller's promise, which Step asks before it resumes the
 * caller; a nested routine is therefore advanced by its parent's question. A failure is kept in
 * the promise and rethrown to whoever advances or awaits the routine.
 */
#include "platform/core/routine.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/scope.h"
#include "platform/core/time.h"

namespace plummet {

struct RunningRoutine : Tracked {
  RunningRoutine(Owner owner, Routine routine) : owners{owner}, routine(std::move(routine)) {}

  bool ShouldRun() const { return !IsGone() && std::ranges::all_of(owners, &Owner::IsAlive); }
  void Stop() { Retire(); }

  void Advance() {
    // A throw skips the assignment and leaves this false, so a failed routine is stopped like one
    // that has ended.
    bool goesOn = false;
    if (ShouldRun()) Guarded([&] { goesOn = !routine.Advance(); });
    if (!goesOn) Stop();
  }

  std::vector<Owner> owners;
  Routine routine;
};

namespace {

struct Routines {
  std::vector<std::unique_ptr<RunningRoutine>> running;
};

RunningRoutine* Running(Id id) { return static_cast<RunningRoutine*>(Tracked::Find(id)); }

}  // namespace

Routine::~Routine() {
  if (frame_) frame_.destroy();
}

bool Routine::Step() {
  if (frame_.done()) return true;
  auto& ready = frame_.promise().ready;
  if (ready && !ready()) return false;
  // Cleared before resuming, because the next co_await stores its own condition here while the
  // frame runs.
  ready = nullptr;
  frame_.resume();
  return frame_.done();
}

bool Routine::Advance() {
  const bool ended = Step();
  await_resume();
  return ended;
}

void Routine::await_suspend(Frame caller) {
  // The condition holds a pointer to the awaited Routine, which must stay where it is until the
  // wait ends.
  caller.promise().ready = [this] { return Step(); };
}

void Routine::await_resume() const {
  if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

void Until::await_suspend(Routine::Frame caller) {
  caller.promise().ready = [since = Time::Frame(), condition = condition_] {
    return Time::Frame() > since && condition();
  };
}

Until NextFrame() {
  return Until([] { return true; });
}

Until Seconds(float seconds) {
  // Without the slack, rounding could make sixty sixtieths fall short of a second.
  constexpr double kSlack = 1e-4;
  return Until([due = Time::Now() + seconds - kSlack] { return Time::Now() >= due; });
}

bool RoutineHandle::IsRunning() const { return Running(id_) && Running(id_)->ShouldRun(); }

void RoutineHandle::Stop() const {
  if (RunningRoutine* routine = Running(id_)) routine->Stop();
}

RoutineHandle RoutineHandle::BindTo(Owner owner) const {
  if (RunningRoutine* routine = Running(id_)) routine->owners.push_back(owner);
  return *this;
}

RoutineHandle StartRoutine(Owner owner, Routine routine) {
  RunningRoutine& started =
      *Single<Routines>().running.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
  RoutineHandle handle;
  handle.id_ = started.Identity();
  started.Advance();
  return handle;
}

void ResumeRoutines() {
  auto& running = Single<Routines>().running;
  // Goes by index and by the count at the start: a routine may start others, which can move the
  // vector's storage and have already had their first advance.
  for (size_t i = 0, count = running.size(); i < count; ++i) running[i]->Advance();
  std::erase_if(running, [](const auto& routine) { return !routine->ShouldRun(); });
}

int CountRoutines() { return std::ranges::count_if(Single<Routines>().running, &RunningRoutine::ShouldRun); }

}  // namespace plummet
