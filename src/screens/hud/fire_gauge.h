#pragma once

#include <functional>

#include "platform/ui/panel.h"
#include "platform/ui/widgets/picture.h"

namespace plummet {

// The fire gauge: white while it fills, red while power mode drains it, and a warning once half is gone.
class SliderTools {
 public:
  // `warn` is called once in each power mode.
  SliderTools(ui::Panel& gauge, std::function<void()> warn);

  void Show() { _Com->SetVisible(true); }
  void Refresh(float share);
  // Empties and hides it.
  void ResetSlider();

  bool PowerFull = false;

 private:
  Handle<ui::Panel> _Com;
  Handle<ui::Picture> _Slider;
  Handle<ui::Widget> _Warn;
  std::function<void()> warn_;
  bool _showWarnTips = false;
};

}  // namespace plummet
