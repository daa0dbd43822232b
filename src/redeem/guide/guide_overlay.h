#pragma once

#include "platform/ui/panel.h"
#include "redeem/guide/guide_target.h"

namespace plummet {

// The picture of a guide step: the dimmed screen with a hole in it, the finger, and the words.
class GuideOverlay : public ui::Panel {
 public:
  void Hide();
  // The screen dims at once. The hole opens with Reveal, so that a double tap cannot run through two steps.
  void Dim();
  void Reveal(int step);
  // For every frame, as the target may move and the window change.
  void PointAt(int step, const GuideTarget& target);

 private:
  Vec2 TipsCorner(int step, const Rect& lit) const;
};

}  // namespace plummet
