#pragma once

#include <chrono>
#include <optional>
#include <span>

#include "platform/ui/paint/affine.h"
#include "platform/ui/paint/sprite.h"

namespace plummet::ui {

class Painter;
using Deadline = std::chrono::steady_clock::time_point;

// What a frame may spend on what it has not drawn before: making texts and sending sprites to graphics
// memory, which a driver does only once it has drawn all that came before them. Past it the rest waits, a
// frame at a time, so that a screen that opens with many spreads them over its first frames; at least one
// goes ahead in each.
class Allowance {
 public:
  using Clock = std::chrono::steady_clock;

  explicit Allowance(Clock::duration amount) : left_(amount) {}

  bool IsLeft() const { return !used_ || left_ > Clock::duration::zero(); }
  // Runs the work, and takes its time from what is left.
  template <class Work>
  void Spend(Work&& work) {
    const Clock::time_point start = Clock::now();
    work();
    left_ -= Clock::now() - start;
    used_ = true;
  }

 private:
  Clock::duration left_;
  bool used_ = false;
};

// What a widget paints with: everything that it inherits from its ancestors. Boxes are in its own
// coordinates.
struct Brush {
  // Null in a rehearsal, where widgets make their sprites and nothing is drawn.
  Painter* painter = nullptr;
  Affine toScreen;
  // In window pixels.
  Rect clip;
  float alpha = 1;
  // Pixels to the unit that sprites are made for. It leaves out scales that are being animated.
  float density = 1;
  bool grayed = false;
  // Sprites are drawn inside out, in this colour: the rim of a hole.
  std::optional<Color> cutout;
  // A picture that is not rasterised by then is left for a later frame.
  Deadline deadline;
  // Null where nothing waits for it.
  Allowance* allowance = nullptr;

  // Runs the work unless the frame's allowance is spent. False when it must wait.
  template <class Work>
  bool Afford(Work&& work) const {
    if (!allowance) return work(), true;
    if (!allowance->IsLeft()) return false;
    allowance->Spend(work);
    return true;
  }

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
