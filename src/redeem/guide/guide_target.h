#pragma once

#include "platform/ui/panel.h"

namespace plummet {

// What one step of the guide lights up, and what the player is to tap.
struct GuideTarget {
  // Empty when the step's screen is not there. The steps that take a tap anywhere have `wholeScreen` to tap.
  static GuideTarget OfStep(int step, ui::Widget& wholeScreen);

  // Without the margin, in the coordinates of `space`.
  Rect LitBox(const ui::Widget& space) const;
  // Where the tap is asked for.
  Vec2 Spot(const ui::Widget& space) const;
  // A tap on that spot would reach the button.
  bool CanBeTapped() const;

  Handle<ui::Widget> button;
  float margin = 0;
  Handle<ui::Widget> lit = button;
  Handle<ui::Widget> corner;     // if given, the light has its top left here
  Handle<ui::Widget> pointedAt;  // if not given, the middle of the light
  bool isAnywhere = false;
};

// Its middle is on the screen, and it is hidden neither by itself nor by anything that it is inside.
bool IsInSight(Handle<ui::Widget> widget);
// In sight, and a tap on its middle would reach it.
bool IsWithinReach(Handle<ui::Widget> widget);

}  // namespace plummet
