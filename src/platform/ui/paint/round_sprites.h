#pragma once

#include "platform/ui/paint/sprite.h"

// White shapes for tinting, remembered by their measures in pixels. With a `line` above zero they are only a
// line of that width along the inside of the edge.
namespace plummet::ui {

// Sliced, so that it serves a rectangle of any size.
std::shared_ptr<Sprite> RoundedRectangle(float radius, float line);
std::shared_ptr<Sprite> Ellipse(Vec2 size, float line);

}  // namespace plummet::ui
