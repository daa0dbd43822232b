#pragma once

#include <memory>
#include <span>

#include "platform/core/numbers/math.h"
#include "platform/core/scope.h"

namespace plummet::ui {

class Sprite;

// Gathers convex polygons in window pixels and sends each run of like ones to GL in one call.
class Painter {
 public:
  struct Corner {
    Vec2 at;
    Vec2 pixel;  // of the sprite
    Vec4 color;  // premultiplied
  };

  static Painter& Get() { return Single<Painter>(); }

  Painter();
  ~Painter();

  // Without a sprite it is plain colour. `exact` promises that no pixel needs filtering.
  void Add(std::span<const Corner> whole, Sprite* sprite, bool exact, const Rect& clip);
  // Draws all that waits, and leaves the scissor at `clip` for drawing that is not the painter's.
  void Yield(const Rect& clip);
  // Draws all that waits, and puts GL back as it was found.
  void Finish();

 private:
  struct Gpu;
  std::unique_ptr<Gpu> gpu_;
};

}  // namespace plummet::ui
