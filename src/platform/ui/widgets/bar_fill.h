#pragma once

#include <optional>

#include "platform/ui/widget.h"

namespace plummet::ui {

// Shows a share on a bar: as the fill amount of a picture that has a fill, and otherwise as a share of the
// width that the layout gives it, learnt at the first showing.
class BarFill {
 public:
  void Show(Widget& bar, float share);
  // Where the bar begins and how long it is when full, in its parent.
  float Start(const Widget& bar) const { return bar.Box().position.x; }
  float FullWidth(const Widget& bar) const;
  bool IsLearnt() const { return width_.has_value(); }

 private:
  static bool Fills(const Widget& bar);

  // What following the parent's size adds to it is not part of the layout's width.
  std::optional<float> width_;
};

}  // namespace plummet::ui
