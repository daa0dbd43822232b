#pragma once

#include <optional>

#include "platform/core/numbers/color.h"
#include "platform/ui/widget.h"

namespace plummet::ui {

// A rectangle, with or without round corners, or an ellipse. It takes touches even when it is clear.
class Shape : public Widget {
 public:
  std::string_view Kind() const override { return "shape"; }

  Color color = kWhite;
  // Makes the fill a gradient from `color` at the top.
  std::optional<Color> bottomColor;
  float radius = 0;
  bool ellipse = false;
  // The width of a line along the inside of its edge.
  float line = 0;
  Color lineColor = kBlack;

 protected:
  void Paint(const Brush& brush) override;
};

}  // namespace plummet::ui
