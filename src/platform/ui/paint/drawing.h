#pragma once

#include <atomic>
#include <deque>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/paint/brush.h"

namespace plummet::ui {

// A picture item: SVG documents centred over each other, and their sprites at the last few sizes shown.
class Drawing {
 public:
  // Throws when a document does not give its size.
  Drawing(std::string url, std::vector<std::string> documents);

  const std::string& Url() const { return url_; }
  Vec2 Size() const { return size_; }
  bool IsSliced() const { return slice_ != Vec4(0); }

  // For a box of this size at `density` pixels to the unit. It is made on another thread, and is
  // null if that takes beyond the deadline. A malformed document shows nothing, and is logged at the first
  // size.
  std::shared_ptr<Sprite> SpriteFor(Vec2 box, float density, Deadline deadline);

 private:
  struct Layer {
    std::string svg;
    Vec2 size;
  };
  struct Made {
    Int2 size;
    std::shared_future<std::shared_ptr<Sprite>> sprite;
  };

  std::shared_ptr<Sprite> MakeSprite(float scale) const;
  Image Rasterise(float scale) const;

  std::string url_;
  std::vector<Layer> layers_;
  Vec2 size_{0};
  Vec4 slice_{0};
  float softScale_ = 0;  // the one scale that a soft picture is made at
  mutable std::atomic_flag failureSaid_;
  // Last, so that its threads have ended before the documents go.
  std::deque<Made> sprites_;
};

}  // namespace plummet::ui
