#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/paint/sprite.h"

namespace plummet::ui {

// A picture item: SVG documents centred over each other, and their sprites at the last few sizes shown.
class Drawing {
 public:
  // Throws when a document does not give its size.
  Drawing(std::string url, std::vector<std::string> documents);

  const std::string& Url() const { return url_; }
  Vec2 Size() const { return size_; }
  bool IsSliced() const { return slice_ != Vec4(0); }

  // For a box of this size at `density` pixels to the unit. A malformed document is logged and shows nothing.
  std::shared_ptr<Sprite> SpriteFor(Vec2 box, float density);

 private:
  struct Layer {
    std::string svg;
    Vec2 size;
  };

  Image Rasterise(float scale) const;

  std::string url_;
  std::vector<Layer> layers_;
  Vec2 size_{0};
  Vec4 slice_{0};
  std::deque<std::pair<Int2, std::shared_ptr<Sprite>>> sprites_;
};

}  // namespace plummet::ui
