#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/numbers/math.h"
#include "platform/core/scope.h"
#include "platform/render/gpu/mixes.h"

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

  // What a call draws with, as the driver sees it.
  struct Mix {
    std::optional<Sides> sheet;  // none for plain colour
    bool exact = false;
    bool blended = false;

    auto operator<=>(const Mix&) const = default;
    std::string Name() const;
  };

  static Painter& Get() { return Single<Painter>(); }

  Painter();
  ~Painter();

  // Without a sprite it is plain colour. `exact` promises that no pixel needs filtering.
  void Add(std::span<const Corner> whole, Sprite* sprite, bool exact, const Rect& clip);
  // Whether the sprite is in graphics memory, and sending it there.
  bool Holds(const Sprite& sprite) const;
  void Place(Sprite& sprite);
  // A sprite too large to share the sheet has a texture of its own, whose making costs as much as placing a
  // screenful of small ones. Any thread may ask.
  static bool IsAlone(const Sprite& sprite);
  // For one made ahead: it is placed in a frame that has time for it, unless it is gone or placed by then.
  void PlaceLater(Sprite& sprite);
  // Places the first of those, if any.
  void PlaceOneLater();
  // How many sprites have been placed so far. The pass before the scene places them, and a frame's own
  // drawing should place none.
  int64_t Placements() const { return placements_; }
  // Changes each time the sheet that holds the small sprites starts over, and they must be placed again.
  int SheetEdition() const;
  // Draws all that waits, and leaves the scissor at `clip` for drawing that is not the painter's.
  void Yield(const Rect& clip);
  // Draws all that waits, and puts GL back as it was found.
  void Finish();

  // Every mix that the painter can draw.
  static std::vector<Mix> AllMixes();
  // Draws nothing that shows, in that mix.
  void Rehearse(const Mix& mix);

 private:
  struct Gpu;
  std::unique_ptr<Gpu> gpu_;
  std::deque<std::weak_ptr<Sprite>> later_;
  int64_t placements_ = 0;
};

}  // namespace plummet::ui
