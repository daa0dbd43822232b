/*
 * Remembers where the edge buttons belong and tweens them 300 to the left or right, and back.
 */
#include "screens/hud/side_buttons.h"

#include "platform/ui/tweens.h"

namespace plummet {
namespace {

constexpr float kSlide = 300;
constexpr float kSlideSeconds = 0.3f;

}  // namespace

SideButtons::SideButtons(ui::Panel& hud) {
  const auto add = [&](const char* name, float slide) {
    ui::Widget& button = hud.Get(name);
    buttons_.push_back({button, button.X() - button.Drift().position.x, slide});
  };
  for (const char* name : {"_rdeem", "_skins"}) add(name, -kSlide);
  for (const char* name : {"_setbtn", "_shop", "_spin"}) add(name, kSlide);
}

void SideButtons::Slide(bool out) {
  for (const auto& [widget, layoutX, slide] : buttons_) {
    // The drift is read afresh. A button at 40 with a drift of 10 stores 30; if the drift becomes
    // 25, it slides in to 55 and out to 355. Targets are absolute, so repeated calls do not add
    // up.
    ui::TweenMoveX(*widget, layoutX + widget->Drift().position.x + (out ? slide : 0), kSlideSeconds);
  }
}

}  // namespace plummet
