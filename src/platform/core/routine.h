#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "platform/core/handle.h"

namespace plummet {

// A function that waits and resumes: `co_await Seconds(1)`, `NextFrame()`, `Until(...)` or another Routine.
// It does nothing until it is started or awaited. Take parameters by value, and never write one as a
// capturing lambda: references and captures are gone by the first resume.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::function<bool()> ready;  // what the routine waits for; asked once a frame
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  // Resumes if the wait is over; true once the routine has ended. Its failure is thrown from here.
  bool Advance();

  bool await_ready() { return Advance(); }
  void await_suspend(Frame caller);
  void await_resume() const;

 private:
  explicit Routine(Frame frame) : frame_(frame) {}
  bool Step();

  Frame frame_;
};

// Waits at least one frame, and then until the condition holds. GCC 12 destroys a lambda written inside a
// co_await twice: there, capture by reference or only plain values.
class Until {
 public:
  explicit Until(std::function<bool()> condition) : condition_(std::move(condition)) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame caller);
  void await_resume() const {}

 private:
  std::function<bool()> condition_;
};

Until NextFrame();
// Game time, and at least one frame.
Until Seconds(float seconds);

struct RunningRoutine;

// Names a started routine. It does not own it, and is harmless once the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  // May be called from inside the routine, which then ends at its next wait.
  void Stop() const;
  // Gives the routine a second owner; it ends with whichever goes first.
  RoutineHandle BindTo(Owner owner) const;

 private:
  friend RoutineHandle StartRoutine(Owner owner, Routine routine);
  Id id_;
};

// Runs the routine up to its first wait, and from then on once a frame for as long as its owner lives.
RoutineHandle StartRoutine(Owner owner, Routine routine);

// The frame's routine step.
void ResumeRoutines();
int CountRoutines();

}  // namespace plummet
