/*
 * Moves the fire gauge towards each new share and, while PowerFull is set, colours it red and
 * watches for the low mark.
 */
#include "screens/hud/fire_gauge.h"

#include "platform/tween/tween.h"

namespace plummet {
namespace {

constexpr float kFillSeconds = 0.1f;
constexpr float kLow = 0.5f;
constexpr Color kPowerRed{1, 0.2f, 0.2f, 1};

}  // namespace

SliderTools::SliderTools(ui::Panel& gauge, std::function<void()> warn)
    : _Com(gauge),
      _Slider(gauge.Get<ui::Picture>("_slider")),
      _Warn(gauge.Get("_warning")),
      warn_(std::move(warn)) {}

void SliderTools::Refresh(float share) {
  // Read before the old tween is stopped, so the new one carries on from what is on screen.
  const float shown = _Slider->FillAmount();
  KillTweens(_Slider);
  Tween::FromTo(_Slider, shown, share, kFillSeconds, [fill = _Slider](float amount) {
    fill->SetFillAmount(amount);
  }).SetEase(Ease::Linear);

  _Slider->tint = PowerFull ? kPowerRed : kWhite;
  if (!PowerFull) return;
  // Judged by the fill before this refresh: going from 0.55 to 0.45 does not warn yet, the next
  // refresh does.
  const bool isLow = shown <= kLow;
  _Warn->SetVisible(isLow);
  // The flag remembers the last state, so refreshes that stay low do not warn again.
  if (isLow && !_showWarnTips) warn_();
  _showWarnTips = isLow;
}

void SliderTools::ResetSlider() {
  // A tween left running would fill the emptied gauge again.
  KillTweens(_Slider);
  _Slider->SetFillAmount(0);
  _Warn->SetVisible(false);
  _Com->SetVisible(false);
  PowerFull = _showWarnTips = false;
}

}  // namespace plummet
