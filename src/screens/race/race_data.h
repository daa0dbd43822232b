#pragma once

#include <cstdint>

#include "framework/game/systems/data.h"

namespace plummet {

class Record;

// The race's saved record. A race is offered, running or ended, or with none of these flags still to come.
struct TimeLimitData : IData {
  static constexpr const char* kFullName = "KZRO.TimeLimitData";

  int trigglelevel = 0;  // the level at which the next race is offered
  int nextlevel = 0;     // levels between this race and the next
  int mylevel = 0;       // levels won in this race
  int ailevel = 0;
  int award = 0;  // the pot of diamonds, and its two shares
  double myaward = 0;
  double aiaward = 0;
  int64_t endtime = 0;     // seconds left
  double hopepercent = 0;  // the player's part of the pot beyond which the opponent hurries
  int mintime = 0;         // the opponent's seconds for a level
  int maxtime = 0;
  int64_t aisecendtime = 0;   // seconds until its next level
  int changetime = 0;         // its seconds for a level when it hurries
  int64_t time = 0;           // the race's length
  bool isstart = false;       // running
  bool isfinsh = false;       // ended, and not yet claimed
  int64_t remainingtime = 0;  // the game clock at the last tick
  int count = 0;              // races claimed
  int aiheadid = 0;           // the opponent's avatar
  bool istrigger = false;     // offered, and not yet started
  bool isanim = false;        // the head bar has yet to make its entrance

  void Describe(Record& member);
};

}  // namespace plummet
