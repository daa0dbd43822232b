/*
 * Advance moves the position in one of three ways: a held one only measures the finger's speed, a
 * goal pulls it, and otherwise it coasts and springs back into the range. DragBy shifts the
 * position at once and adds up the distance, from which the next Advance works out the speed that
 * coasting starts with after LetGo.
 */
#include "platform/ui/widgets/scroller.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace plummet::ui {
namespace {

// Rates are per second.
constexpr float kFriction = 2.5f;
constexpr float kBraking = 30;
constexpr float kPull = 14;
constexpr float kSpeedTracking = 30;
constexpr float kGiveBeyondEnds = 0.4f;
constexpr float kLeastSpeed = 20;
constexpr float kNoticeableSpeed = 300;
constexpr float kMostSpeed = 9000;

// Covers the same share of the way in the same time however that is cut into frames, and lands
// exactly on the target from within half a unit, so callers can test for equality.
float Approach(float from, float to, float rate, float seconds) {
  const float next = to + (from - to) * std::exp(-rate * seconds);
  return std::abs(next - to) < 0.5f ? to : next;
}

}  // namespace

float Scroller::Within(float position) const { return std::clamp(position, 0.0f, range_); }

void Scroller::SetRange(float range) {
  range = std::max(range, 0.0f);
  // Clamps only when the range changes, so a new layout with the same range does not cut off a
  // spring back.
  if (std::exchange(range_, range) != range) position_ = Within(position_);
}

void Scroller::MoveTo(float position, bool animated) {
  Stop();
  if (animated) {
    // Kept as given and clamped at each step, so it follows a range that changes on the way.
    goal_ = position;
  } else {
    position_ = Within(position);
  }
}

bool Scroller::IsCoasting() const { return std::abs(speed_) > kNoticeableSpeed; }

void Scroller::Stop() {
  speed_ = 0;
  goal_.reset();
}

void Scroller::Hold() {
  Stop();
  held_ = true;
}

void Scroller::DragBy(float distance) {
  // The free part leads no further beyond an end; the rest counts for 0.4. At 90 of 100, a drag of
  // 30 has 10 free and moves 10 + 20 * 0.4 = 18.
  const float free =
      std::clamp(position_ + distance, std::min(position_, 0.0f), std::max(position_, range_)) - position_;
  const float moved = free + (distance - free) * kGiveBeyondEnds;
  position_ += moved;
  draggedThisFrame_ += moved;
}

void Scroller::Advance(float seconds) {
  if (seconds <= 0) return;
  const float dragSpeed = std::clamp(std::exchange(draggedThisFrame_, 0) / seconds, -kMostSpeed, kMostSpeed);
  if (held_) {
    // Follows the finger's speed with a short lag, so a finger that rests before it lifts leaves
    // little to coast on.
    speed_ = Approach(speed_, dragSpeed, kSpeedTracking, seconds);
  } else if (goal_) {
    position_ = Approach(position_, Within(*goal_), kPull, seconds);
    if (position_ == Within(*goal_)) Stop();
  } else {
    position_ += speed_ * seconds;
    speed_ = Approach(speed_, 0, position_ == Within(position_) ? kFriction : kBraking, seconds);
    if (std::abs(speed_) < kLeastSpeed) speed_ = 0;
    position_ = Approach(position_, Within(position_), kPull, seconds);
  }
}

}  // namespace plummet::ui
