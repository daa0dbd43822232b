#pragma once

#include <cstdint>
#include <string>

#include "redeem/types.h"

namespace plummet {

// A partner game as the pages show it.
struct GameShowEntry {
  int id = 0;
  std::string style;
  RedeemGameType gameType{};
  int sortIndex = 0;
  std::string gameName;  // a language key
};

// A redeem item, with how near the player is to it. Gold and diamonds are counted in atoms.
struct RedeemShowEntry {
  int index = 0;
  int redeemId = 0;
  GameOutType outType{};
  int64_t collectTarget = 0;
  int64_t rewardVal = 0;
  int64_t curCount = 0;
  int64_t target = 0;
  double progress = 0;  // 1 at the target, and more beyond it
  std::string curStr;
  std::string targetStr;

  // The reward in that game's coins.
  int64_t GetRewardValWithGameID(RedeemGameType game) const;
};

}  // namespace plummet
