/*
 * Turns a value into a fill and a grip position, and a finger position back into a value. Both
 * ways measure along the same track from Along, so the grip ends up where the finger put it. Code
 * and finger both set the value through SetValue, but Changed is emitted in Follow alone.
 */
#include "platform/ui/widgets/slider.h"

#include <algorithm>

#include "platform/ui/stage/touches.h"

namespace plummet::ui {

Slider::Slider() {
  opaque = true;
  OnFirst(Event::TouchBegin, this, [this](EventInfo& touch) { OnTouchBegin(touch); });
  OnFirst(Event::TouchMove, this, [this](EventInfo& touch) { OnTouchMove(touch); });
}

// An empty range holds only its lower end.
void Slider::SetValue(double value) {
  // Not std::clamp, which requires ends in order: from 10 to 5, every value becomes 10.
  value_ = std::max(min_, std::min(value, max_));
  ShowValue();
}

void Slider::SetMin(double min) {
  min_ = min;
  SetValue(value_);
}

void Slider::SetMax(double max) {
  max_ = max;
  SetValue(value_);
}

void Slider::OnResized(Vec2 change) {
  Label::OnResized(change);
  ShowValue();
}

Slider::Track Slider::Along() const {
  const Widget* bar = Find("bar");
  // The fill may narrow the bar itself, so the full width comes from the fill and not from the
  // bar's present box.
  return bar ? Track{fill_.Start(*bar), fill_.FullWidth(*bar)} : Track{0, Width()};
}

float Slider::Share() const { return max_ > min_ ? static_cast<float>((value_ - min_) / (max_ - min_)) : 0; }

void Slider::ShowValue() {
  if (Widget* bar = Find("bar")) fill_.Show(*bar, Share());
  if (Widget* grip = Find("grip")) {
    const Track track = Along();
    // A track from 10 with length 200, a share of 0.5 and a grip 20 wide put its left edge at 10 +
    // 100 - 10 = 100.
    grip->SetTopLeft({track.start + track.length * Share() - grip->Width() / 2, grip->Box().position.y});
  }
}

void Slider::OnTouchBegin(const EventInfo& touch) {
  // Each touch has to claim its drag anew.
  held_ = false;
  const Widget* grip = Find("grip");
  if (grip && touch.origin && touch.origin->IsInside(*grip)) {
    // A grip taken 5 to the right of its centre gives -5, which Follow adds to the finger's place.
    grabbed_ = grip->Box().Center().x - ScreenToLocal(touch.position).x;
  } else {
    grabbed_ = 0;
    Follow(touch.position);
  }
}

// The drag is claimed at once, so that a list around the slider does not scroll with it.
void Slider::OnTouchMove(const EventInfo& touch) {
  if (!held_ && !Touches::Get().ClaimDrag()) return;
  held_ = true;
  Follow(touch.position);
}

void Slider::Follow(Vec2 finger) {
  const Track track = Along();
  if (track.length <= 0) return;
  const float share =
      std::clamp((ScreenToLocal(finger).x + grabbed_ - track.start) / track.length, 0.0f, 1.0f);
  // Compared after SetValue has clamped, so dragging on beyond an end emits nothing more.
  const double before = value_;
  SetValue(min_ + share * (max_ - min_));
  if (value_ != before) Emit(Event::Changed);
}

}  // namespace plummet::ui
