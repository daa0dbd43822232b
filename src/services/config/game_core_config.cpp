/*
 * Ties the fields of the economy's records to their member names in the document.
 * GameCoreConfig::Describe is the root and names the tables, whose rows the other Describe methods
 * break down into single fields. The strings are the document's own spelling, so they must change
 * together with the document, not with the C++ names.
 */
#include "services/config/game_core_config.h"

#include "platform/core/data/record.h"

namespace plummet {

// Spellings such as "diamind", "mutil" and "frist_pk_level" are the document's keys. With a
// corrected string the field would miss its member; a gold_max or diamind_max left at 0 is then
// refused by CheckRewards.
void MiscelConfig::Describe(Record& member) {
  member("first_level", first_level);
  member("normal_diamind", normal_diamind);
  member("box_diamind", box_diamind);
  member("box_gold", box_gold);
  member("add_gold", add_gold);
  member("mutil", mutil);
  member("box_diamind_max", box_diamind_max);
  member("level_diamind_max", level_diamind_max);
  member("spin_revive", spin_revive);
  member("spin_range", spin_range);
  member("spin_diamind", spin_diamind);
  member("spin_invite", spin_invite);
  member("diamind_max", diamind_max);
  member("spinpercent", spinpercent);
  member("gold_max", gold_max);
  member("spin_task", spin_task);
  member("spin_max", spin_max);
  member("new_award", new_award);
  member("skin_prcent", skin_prcent);
  member("frist_pk_level", frist_pk_level);
  member("pk_close", pk_close);
}

void SkinBallConfig::Describe(Record& member) {
  member("id", id);
  member("level", level);
}

// CheckFirstLevels takes index as a place counted from 0 in diamondTotalConfig: with 5 totals, 0
// to 4 are valid.
void FixedConfig::Describe(Record& member) {
  member("level", level);
  member("mutil", mutil);
  member("diamind", diamind);
  member("index", index);
}

// The key here is "precent", while the wheel and race tables use "percent".
void ResetCombineConfig::Describe(Record& member) {
  member("precent", precent);
  member("coefficient", coefficient);
}

// Serves the reward and the wheel tables alike, since SpinStepConfig is an alias of StepConfig.
void StepConfig::Describe(Record& member) {
  member("count", count);
  member("weights", weights);
}

void SpinActivityConfig::Describe(Record& member) {
  member("percent", percent);
  member("weight", weight);
}

void SpinFixedConfig::Describe(Record& member) {
  member("count", count);
  member("type", type);
  member("amount", amount);
}

void SpinTypeConfig::Describe(Record& member) {
  member("id", id);
  member("type", type);
}

void TimeLimitConfig::Describe(Record& member) {
  member("percent", percent);
  member("level", level);
  member("diamond", diamond);
  member("time", time);
  member("mintime", mintime);
  member("maxtime", maxtime);
  member("hopediamond", hopediamond);
  member("changetime", changetime);
}

// Total and step tables go in pairs: weights[i] of a step row belongs to entry i of the total
// table with the same prefix. The sections "redeems" and "skinChip" are not named here;
// XRedeemCoreConfig takes them from the same text.
void GameCoreConfig::Describe(Record& member) {
  member("version", version);
  member("subVersion", subVersion);
  member("minSubVersion", minSubVersion);
  member("miscelConfig", miscelConfig);
  member("skinBallConfig", skinBallConfig);
  member("fixedConfig", fixedConfig);
  member("diamindConfig", diamindConfig);
  member("goldConfig", goldConfig);
  member("diamondTotalConfig", diamondTotalConfig);
  member("diamondStepConfig", diamondStepConfig);
  member("goldTotalConfig", goldTotalConfig);
  member("goldStepConfig", goldStepConfig);
  member("spindiamondTotalConfig", spindiamondTotalConfig);
  member("spindiamondStepConfig", spindiamondStepConfig);
  member("spingoldTotalConfig", spingoldTotalConfig);
  member("spingoldStepConfig", spingoldStepConfig);
  member("spindiamondweightConfig", spindiamondweightConfig);
  member("spingoldweightConfig", spingoldweightConfig);
  member("spinskinweightConfig", spinskinweightConfig);
  member("spinFixedConfig", spinFixedConfig);
  member("spinTypeConfig", spinTypeConfig);
  member("timeLimitConfig", timeLimitConfig);
}

}  // namespace plummet
