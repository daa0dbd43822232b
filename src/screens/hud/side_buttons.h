#pragma once

#include <vector>

#include "platform/ui/panel.h"

namespace plummet {

// The buttons at the HUD's edges, which slide off the screen while a level is played.
class SideButtons {
 public:
  explicit SideButtons(ui::Panel& hud);

  void SlideOut() { Slide(true); }
  void SlideIn() { Slide(false); }

 private:
  struct Button {
    Handle<ui::Widget> widget;
    float layoutX;  // without what the window's shape adds, which may change
    float slide;
  };

  void Slide(bool out);

  std::vector<Button> buttons_;
};

}  // namespace plummet
