#include "platform/ui/widgets/button.h"

#include <algorithm>

#include "platform/ui/stage/touches.h"

namespace plummet::ui {
namespace {

constexpr float kSinkSeconds = 0.04f;
constexpr float kRiseSeconds = 0.1f;
constexpr float kSinkDistance = 6;
// Each side draws in by this much, so that a large card gives no more than a small button.
constexpr float kSinkInset = 8;
constexpr float kMostShrink = 0.08f;

}  // namespace

Button::Button() { opaque = true; }

void Button::SetSelected(bool selected) {
  selected_ = selected;
  if (Controller* look = FindController("selected")) look->Select(selected ? "yes" : "no");
}

Affine Button::ContentToLocal() const {
  if (depth_ == 0) return {};
  const float shrink = depth_ * std::min(2 * kSinkInset / std::max({Width(), Height(), 1.0f}), kMostShrink);
  return {{1 - shrink, 0}, {0, 1 - shrink}, Size() * shrink * 0.5f + Vec2(0, depth_ * kSinkDistance)};
}

void Button::Advance(float seconds) {
  Panel::Advance(seconds);
  const bool pressed = sinks && Touches::Get().Pressed<Button>() == this;
  depth_ = std::clamp(depth_ + seconds / (pressed ? kSinkSeconds : -kRiseSeconds), 0.0f, 1.0f);
}

}  // namespace plummet::ui
