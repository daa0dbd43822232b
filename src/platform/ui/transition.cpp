/*
 * Runs timed steps on a panel's widgets, with each track paired to the layout step of the same
 * index. Play resets the clock and rewinds; Advance adds time and has Show write the value due for
 * each track. At the end a loop wraps around, and anything else stops and calls its callback.
 */
#include "platform/ui/transition.h"

#include <cmath>
#include <utility>

#include "platform/ui/packages/layout.h"
#include "platform/ui/panel.h"

namespace plummet::ui {

Transition::Transition(Panel& panel, std::shared_ptr<const TransitionLayout> layout)
    : layout_(std::move(layout)) {
  for (const TransitionStep& step : layout_->steps) {
    Widget& target = step.to.Target(panel);
    tracks_.push_back({target, step.to.Read(target)});
  }
}

const std::string& Transition::Name() const { return layout_->name; }

void Transition::Play(std::function<void()> onComplete) {
  onComplete_ = std::move(onComplete);
  playing_ = true;
  elapsed_ = 0;
  Rewind();
  Advance(0);
}

void Transition::OnStageEntered() {
  if (layout_->automatic && !playing_) Play();
}

// What comes in late waits at its starting values; otherwise it would show, vanish and then come in.
void Transition::Rewind() {
  // Backwards, so that where several steps wait on one property, the first listed writes last and
  // its value stands.
  for (size_t i = tracks_.size(); i-- > 0;) {
    const TransitionStep& step = layout_->steps[i];
    tracks_[i].state = Track::Waiting;
    if (step.waitsAtStart && tracks_[i].target) step.to.Write(*tracks_[i].target, *step.from);
  }
}

void Transition::Advance(float seconds) {
  if (!playing_) return;
  elapsed_ += seconds;
  for (size_t i = 0; i < tracks_.size(); ++i) Show(i);
  if (elapsed_ < layout_->length) return;

  if (layout_->loops && layout_->length > 0) {
    // The overshoot is kept: with length 2, an elapsed 2.3 restarts at 0.3.
    elapsed_ = std::fmod(elapsed_, layout_->length);
    Rewind();
    Advance(0);
    return;
  }
  playing_ = false;
  // Taken out before the call, so the callback can Play again with a new one.
  if (const auto completed = std::exchange(onComplete_, {})) Guarded(completed);
}

void Transition::Show(size_t index) {
  const TransitionStep& step = layout_->steps[index];
  Track& track = tracks_[index];
  if (track.state == Track::Done || !track.target) return;
  if (elapsed_ < step.start) {
    // Pictures are made for the scale at rest, not for the one that a step waits at before it moves.
    if (step.waitsAtStart && step.to.IsScale()) track.target->HoldScale();
    return;
  }
  // Without a given start, the step sets out from whatever the widget shows at that moment.
  if (track.state == Track::Waiting) track.from = step.from ? *step.from : step.to.Read(*track.target);

  const Vec4* from = std::get_if<Vec4>(&track.from);
  // Values other than Vec4 cannot be blended and jump to the end at once. So does a step of 0
  // seconds, which keeps the division below from zero.
  if (from && elapsed_ < step.start + step.seconds) {
    track.state = Track::Running;
    const float share = Eased(step.ease, (elapsed_ - step.start) / step.seconds);
    step.to.Write(*track.target, *from + (std::get<Vec4>(step.to.value) - *from) * share);
  } else {
    track.state = Track::Done;
    step.to.Write(*track.target, step.to.value);
  }
}

}  // namespace plummet::ui
