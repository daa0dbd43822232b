#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/paint/brush.h"
#include "platform/ui/paint/picture_worker.h"

namespace plummet::ui {

// A picture item: SVG documents centred over each other, and their sprites at the last few sizes shown. It
// lives in a shared_ptr, which the worker that makes its sprites holds while it does.
class Drawing : public std::enable_shared_from_this<Drawing> {
 public:
  // Throws when a document does not give its size.
  Drawing(std::string url, std::vector<std::string> documents);

  const std::string& Url() const { return url_; }
  Vec2 Size() const { return size_; }
  bool IsSliced() const { return slice_ != Vec4(0); }

  // For a box of this size at `density` pixels to the unit. It is made by the picture worker; one that is
  // not made yet is null, unless the caller `waits` for it. A malformed document is logged once and shows
  // nothing.
  std::shared_ptr<Sprite> SpriteFor(Vec2 box, float density, bool waits);
  // Has the worker make it, after all that it has to do, for a later SpriteFor.
  void MakeAhead(Vec2 box, float density);

 private:
  struct Layer {
    std::string svg;
    Vec2 size;
  };
  struct Made {
    Int2 size;
    PictureWorker::Order sprite;
    // While no frame has wanted it.
    std::optional<PictureWorker::Reservation> ahead;
  };

  // The one kept for that size, ordered now if there is none; null when it is ordered ahead and the
  // budget for that has no room.
  Made* Ordered(Vec2 box, float density, bool soon);
  std::shared_ptr<Sprite> MakeSprite(float scale) const;
  Image Rasterise(float scale) const;

  std::string url_;
  std::vector<Layer> layers_;
  Vec2 size_{0};
  Vec4 slice_{0};
  float softScale_ = 0;  // the one scale that a soft picture is made at
  std::deque<Made> sprites_;
  mutable std::atomic<bool> reported_{false};
};

}  // namespace plummet::ui
