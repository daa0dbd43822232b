#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/panel.h"

// The pieces that the race's views share. A board is a component with the children that these name.
namespace plummet {

struct TimeLimitUtlis {
  // 125 seconds are "00：02: 05"; the minutes do not carry over into hours.
  static std::string MintuToString(int64_t dt);
};

void ShowAvatars(ui::Widget& player, ui::Widget& opponent);
// Both sides' avatars, levels and shares.
void ShowStandings(ui::Panel& board);
void ShowTime(ui::Panel& board, int64_t seconds);
// Slides the player's colour to their part of a track of that size.
void SlideShareBar(ui::Widget& bar, Vec2 track);

}  // namespace plummet
