#pragma once

#include "framework/game/systems/game_sys.h"
#include "game/levels/level_document.h"

namespace plummet {

// Chooses what each level is made of: its own document up to level 60, a later one of those at random up to
// 80, and from then on two of them, one on top of the other.
class LevelMgr : public IMgr {
 public:
  void _InitMgr() override;
  // Writes the player's current level, in colours drawn afresh, into LevelConfig.
  void SetLevelData();

  int Level() const { return _Level; }

 private:
  ConfigData AwardRecord();
  ConfigData NormalRecord() const;
  ConfigData CombinedRecord() const;
  const ConfigData& NearestUsable(int level) const;

  int _Level = 1;
  std::vector<std::optional<ConfigData>> _ConfigDatas;  // level 1 first
  std::optional<ConfigData> _LevelAwardData;
};

}  // namespace plummet
