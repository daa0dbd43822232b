#pragma once

#include <functional>

#include "platform/ui/widget.h"

// The stamp that settles a spin or a race.
namespace plummet {

inline constexpr char kStampSound[] = "Audio/017_mul_gaizhang";

// Shows it, lifts it and slams it down.
void Slam(
    ui::Widget& stamp, std::function<void()> landed = [] {});
// What its landing does to the screen that it is on.
void Thud(ui::Widget& screen);

}  // namespace plummet
