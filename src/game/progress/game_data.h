#pragma once

#include <vector>

#include "framework/game/systems/data.h"

namespace plummet {

// The player's saved progress.
struct GameData : IData {
  static constexpr const char* kFullName = "KZRO.GameData";
  // Of a level that is loaded or jumped to; it leaves room to count on from there.
  static constexpr int kHighestLevel = 1'000'000'000;

  int awardlevel = 0;  // award levels passed
  int level = 0;       // from 1; 0 until progress has been saved
  int maxscore = 0;
  int currscore = 0;     // blocks broken in this attempt
  int resevercount = 0;  // restarts of this level
  int selectballid = 0;
  std::vector<int> ballskintype;  // `isnew` of each skin
  int evaluateCount = 0;          // times the rating prompt was shown
  int boxcount = 0;               // chests opened
  int maxskinid = 0;              // the highest skin reported as unlocked

  void Describe(Record& member);
};

// What the HUD shows of the attempt.
struct MainData : IData {
  float fireprcent = 0;  // the fire gauge, from 0 to just over 1
  int brokencount = 0;
  int blockallcount = 0;
};

// A ball skin.
struct ShopItemData : IData {
  int id = 0;
  int level = 0;  // that unlocks it
  int isnew = 0;  // 1 once the player has seen it
};

struct ShopData : IData {
  std::vector<ShopItemData> shopItemDatas;  // replaced at the start of every attempt
  int selectid = 0;
};

}  // namespace plummet
