#pragma once

#include <memory>

namespace plummet::ui {

class Sprite;

// A widget's pixels, and the pixels per unit that they were made for.
struct SpriteSlot {
  std::shared_ptr<Sprite> sprite;
  float density = 0;
};

}  // namespace plummet::ui
