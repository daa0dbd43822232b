/*
 * Hands the player's progress, such as the level and the scores, to a Record member by member,
 * without checking any value here.
 */
#include "game/progress/game_data.h"

namespace plummet {

void GameData::Describe(Record& member) {
  member("awardlevel", awardlevel);
  member("level", level);
  member("maxscore", maxscore);
  member("currscore", currscore);
  member("resevercount", resevercount);
  member("selectballid", selectballid);
  member("ballskintype", ballskintype);
  member("evaluateCount", evaluateCount);
  member("boxcount", boxcount);
  member("maxskinid", maxskinid);
}

}  // namespace plummet
