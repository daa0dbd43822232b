/*
 * Paints the fill and then the line over it; a fill with square corners needs no sprite, while
 * everything else uses one made in pixels.
 */
#include "platform/ui/widgets/shape.h"

#include <algorithm>

#include "platform/ui/paint/brush.h"
#include "platform/ui/paint/round_sprites.h"

namespace plummet::ui {

void Shape::Paint(const Brush& brush) {
  const Rect box{Vec2(0), Size()};
  if (!brush.CanSee(box)) return;
  // At most half the shorter side: a radius of 50 in a box of 200 by 40 becomes 20.
  const float corner = std::min(radius, std::min(Width(), Height()) / 2);
  const auto sprite = [&](float lineWidth) {
    return ellipse ? Ellipse(Size() * brush.density, lineWidth * brush.density)
                   : RoundedRectangle(corner * brush.density, lineWidth * brush.density);
  };

  const Shade shade(color, bottomColor.value_or(color));
  if (ellipse || corner > 0) {
    // A line width of 0 asks for the solid form.
    brush.Draw(*sprite(0), box, shade);
  } else {
    brush.Fill(box, shade);
  }
  if (line > 0) brush.Draw(*sprite(line), box, lineColor);
}

}  // namespace plummet::ui
