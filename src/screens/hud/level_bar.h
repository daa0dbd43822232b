#pragma once

#include <string>

#include "platform/ui/panel.h"
#include "platform/ui/widgets/picture.h"

namespace plummet {

// The level bar: how much of the tower is broken, between this level's number and the next one's.
class TopSliderTools {
 public:
  explicit TopSliderTools(ui::Panel& bar) : _Slider(bar) {}

  void RefreshSlider(int level, float share) {
    _Slider->Get("_last").SetText(std::to_string(level));
    _Slider->Get("_next").SetText(std::to_string(level + 1));
    _Slider->Get<ui::Picture>("_slider").SetFillAmount(share);
  }
  void Visible(bool show) { _Slider->SetVisible(show); }

 private:
  Handle<ui::Panel> _Slider;
};

}  // namespace plummet
