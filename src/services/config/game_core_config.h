#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/app/assets/config_versions.h"
#include "services/wallet/reward_types.h"

// The records of the document "game_core_config", which tunes the whole economy (docs/economy.md). A share is
// how far the player is towards a goal, per ten thousand; tables by share are in rising order.
namespace plummet {

struct MiscelConfig {
  int first_level = 0;     // gold for a broken block, at the first try of a level
  int normal_diamind = 0;  // diamonds at the end of a level
  int box_diamind = 0;     // in a chest
  int box_gold = 0;
  int add_gold = 0;              // paid in place of diamonds past their limits
  double mutil = 0;              // how far diamond amounts swing either way
  double box_diamind_max = 0;    // the diamond share from which chests hold only gold
  double level_diamind_max = 0;  // the same for the end of a level
  int spin_revive = 0;
  int spin_range = 0;
  int spin_diamind = 0;
  int spin_invite = 0;
  int diamind_max = 0;  // the goal of the diamond share
  int spinpercent = 0;
  int gold_max = 0;   // the goal of the gold share
  int spin_task = 0;  // levels to win for a spin
  int spin_max = 0;   // spins a day
  int new_award = 0;
  int skin_prcent = 0;
  int frist_pk_level = 0;  // the level of the first race
  int pk_close = 0;        // the diamond share from which there are no more races

  void Describe(Record& member);
};

// A ball skin and the level that unlocks it.
struct SkinBallConfig {
  int id = 0;
  int level = 0;

  void Describe(Record& member);
};

// The reward of one of the first levels; `index` is the multiplier's place on the reel.
struct FixedConfig {
  int level = 0;
  double mutil = 0;
  int diamind = 0;
  int index = 0;

  void Describe(Record& member);
};

// The factor on rewards from a share on.
struct ResetCombineConfig {
  double precent = 0;
  double coefficient = 0;

  void Describe(Record& member);
};

// From the share `count` on, one weight for each entry of the matching total table.
struct StepConfig {
  int64_t count = 0;
  std::vector<int> weights;

  void Describe(Record& member);
};
using SpinStepConfig = StepConfig;

// The weight of a wheel sector from a share on.
struct SpinActivityConfig {
  int percent = 0;
  int weight = 0;

  void Describe(Record& member);
};

// The prize of one of the two first spins.
struct SpinFixedConfig {
  int count = 0;
  int64_t type = 0;
  int64_t amount = 0;

  void Describe(Record& member);
};

// A wheel sector.
struct SpinTypeConfig {
  int id = 0;
  std::string type;

  void Describe(Record& member);
};

// A race, from the diamond share `percent` on.
struct TimeLimitConfig {
  int percent = 0;
  int level = 0;    // levels until the next race
  int diamond = 0;  // the pot
  int time = 0;     // minutes
  int mintime = 0;  // the opponent's seconds for a level
  int maxtime = 0;
  float hopediamond = 0;  // the part of the pot beyond which the opponent hurries
  int changetime = 0;     // and its seconds for a level then

  void Describe(Record& member);
};

struct SkinConfig {
  int progress = 0;
  double probability = 0;
};

// A table that the document lacks is empty. Without its tables there is no wheel, and no race.
struct GameCoreConfig : ISGameCoreVersion {
  int version = 0;
  int subVersion = 0;
  int minSubVersion = 0;
  MiscelConfig miscelConfig;
  std::vector<SkinBallConfig> skinBallConfig;
  std::vector<FixedConfig> fixedConfig;
  std::vector<ResetCombineConfig> diamindConfig;
  std::vector<ResetCombineConfig> goldConfig;
  std::vector<double> diamondTotalConfig;
  std::vector<StepConfig> diamondStepConfig;
  std::vector<double> goldTotalConfig;
  std::vector<StepConfig> goldStepConfig;
  std::vector<double> spindiamondTotalConfig;
  std::vector<SpinStepConfig> spindiamondStepConfig;
  std::vector<double> spingoldTotalConfig;
  std::vector<SpinStepConfig> spingoldStepConfig;
  std::vector<SpinActivityConfig> spindiamondweightConfig;
  std::vector<SpinActivityConfig> spingoldweightConfig;
  std::vector<SpinActivityConfig> spinskinweightConfig;
  std::vector<SpinFixedConfig> spinFixedConfig;
  std::vector<SpinTypeConfig> spinTypeConfig;
  std::vector<TimeLimitConfig> timeLimitConfig;

  int GetVersion() const override { return version; }
  int GetSubVersion() const override { return subVersion; }
  int GetMinSubVersion() const override { return minSubVersion; }
  int GetCollectTarget(RewardItemType) const { return 300; }

  void Describe(Record& member);
};

}  // namespace plummet
