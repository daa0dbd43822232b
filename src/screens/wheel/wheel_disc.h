#pragma once

#include <vector>

#include "platform/core/routine.h"
#include "platform/ui/panel.h"
#include "screens/wheel/wheel_data.h"

namespace plummet {

// The turning part of the wheel. The sector at position p is drawn 60p degrees anticlockwise of the pointer,
// so turning the disc clockwise by as much brings it under the pointer and into the highlight.
class SpinItem {
 public:
  SpinItem() = default;
  SpinItem(ui::Panel& disc, ui::Widget& light) : disc_(disc), light_(light) {}

  void ShowSectors(const std::vector<SpinItemData>& sectors);
  // Ends when the disc rests on that position.
  Routine TurnTo(int position);

 private:
  Handle<ui::Panel> disc_;
  Handle<ui::Widget> light_;
};

}  // namespace plummet
