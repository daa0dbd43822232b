#pragma once

#include <optional>
#include <span>

#include "platform/ui/paint/affine.h"
#include "platform/ui/paint/sprite.h"

namespace plummet::ui {

class Painter;

// What a widget paints with: everything that it inherits from its ancestors. Boxes are in its own
// coordinates.
struct Brush {
  // Null in a rehearsal, where widgets make their sprites and nothing is drawn.
  Painter* painter = nullptr;
  // In a pass that goes before the scene when new widgets have come, and draws nothing: it makes the texts
  // and uploads the sprites that are ready while graphics memory is still idle, and orders the pictures
  // that are not, so that the worker's threads make them side by side while the scene is drawn.
  bool ordersOnly = false;
  Affine toScreen;
  // In window pixels.
  Rect clip;
  float alpha = 1;
  // Pixels to the unit that sprites are made for. It leaves out scales that are being animated.
  float density = 1;
  bool grayed = false;
  // Sprites are drawn inside out, in this colour: the rim of a hole.
  std::optional<Color> cutout;
  // Which pictures that the worker has not made yet are made at once. In play that is those shown for the
  // first time, while one that replaces another leaves that shown until it is ready.
  enum class Wait { None, New, All };
  Wait wait = Wait::None;

  bool WaitsFor(bool replacing) const { return wait == Wait::All || (wait == Wait::New && !replacing); }

  bool CanSee(const Rect& box) const;
  // The same brush, held to a part of the window.
  Brush Within(const Rect& pixels) const;

  void Fill(const Rect& box, const Shade& shade) const;
  // Stretched to the box, or to its slices; only what lies within `crop`, given in shares of the box.
  void Draw(Sprite& sprite, Rect box, const Shade& shade = {}, const Rect& crop = {Vec2(0), Vec2(1)}) const;
  // The part that a clock's hand passes in this share of a turn.
  void DrawSweep(Sprite& sprite, const Rect& box, Color tint, float share) const;

 private:
  // In graphics memory, now or already.
  bool IsHeld(Sprite& sprite) const;
};

// Empty where they do not meet.
Rect Overlap(const Rect& a, const Rect& b);

}  // namespace plummet::ui
