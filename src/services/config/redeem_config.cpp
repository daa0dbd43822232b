/*
 * Names the document members of the redeem area's two sections for Record. XRedeemCoreConfig is
 * the root, and its sections lead on to the items, the partner games and the skin chip roles.
 */
#include "services/config/redeem_config.h"

#include "platform/core/data/record.h"

namespace plummet {

void RedeemConfig::ItemMeta::Describe(Record& member) {
  member("id", id);
  member("outType", outType);
  member("rewardVal", rewardVal);
  member("collectTarget", collectTarget);
  member("index", index);
}

void RedeemConfig::GameMeta::Describe(Record& member) {
  member("id", id);
  member("gameName", gameName);
  member("name", name);
  member("style", style);
}

void RedeemConfig::Describe(Record& member) {
  member("guideReward", guideReward);
  member("dailyDiamond1", dailyDiamond1);
  member("dailyDiamond2", dailyDiamond2);
  member("dailyDiamondLimit", dailyDiamondLimit);
  member("dailyDiamondGold", dailyDiamondGold);
  member("redeemList", redeemList);
  member("scales", scales);
  member("gameList", gameList);
}

void SkinChipConfig::CountWeightItem::Describe(Record& member) {
  member("progress", progress);
  member("weight", weight);
}

void SkinChipConfig::SkinChipMeta::Describe(Record& member) {
  member("id", id);
  member("level", level);
  member("msg", msg);
  member("name", name);
  // Given in whole chips; maxVal() turns it into atoms, so 2.5 becomes 25000.
  member("collectChip", collectChip);
  member("icon", icon);
  member("card", card);
  member("weights", weights);
}

void SkinChipConfig::Describe(Record& member) {
  member("stepList", stepList);
  member("rewardCountList", rewardCountList);
  member("videoLimitCount", videoLimitCount);
  member("offRatio", offRatio);
  member("skinChipDoubled", skinChipDoubled);
  member("config", config);
  // Names and lists are paired by position: "gameML" belongs to roles[0], "gameFF" to roles[1].
  // Reordering kGameMembers would move the roles to another partner game.
  for (size_t game = 0; game < roles.size(); ++game) member(kGameMembers[game], roles[game]);
}

void XRedeemCoreConfig::Describe(Record& member) {
  // Both sections are optional fields, which lets ValidateConfig find a missing one and name it.
  member("redeems", redeems);
  member("skinChip", skinChip);
}

}  // namespace plummet
