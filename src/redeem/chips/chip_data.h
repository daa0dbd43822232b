#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "redeem/types.h"

// Chips are counted in atoms, ten thousand to the chip, and a role's progress per ten thousand.
namespace plummet {

class Record;

// What is saved of one role.
struct SkinData {
  int64_t curCount = 0;
  int64_t rewardTime = 0;  // the last second of the video claim's cooling, on the device's clock
  int dayVideoCount = 0;

  void Describe(Record& member);
};

// The skin chips' saved record.
struct SkinChipData {
  static constexpr const char* kFullName = "XREDEEM.SkinChipData";

  int guideId = 0;                            // 1 once the skin guide is done
  std::map<std::string, SkinData> skinDatas;  // by game and role, as "FF_7"
  bool finishGuideReward = false;

  void Describe(Record& member);
};

// A role as the pages and cards show it.
struct SkinChipShowEntry {
  RedeemGameType gameType{};
  int skinChipId = 0;
  std::string name;  // a language key, as is the info
  std::string info;
  std::string cardUrl;
  std::string iconUrl;
  double progress = 0;  // how many whole skins the chips would buy
  int64_t curCount = 0;
  int64_t maxCount = 0;
  int64_t rewardTime = 0;
  std::string level;
  bool isClaimLimit = false;  // so nearly full that no video is offered
  int index = 0;              // the order on the page
};

// One card of a reward.
struct SkinChipRewardEntry {
  int64_t rewardChipCount = 0;
  SkinChipShowEntry showEntry;
  RedeemGameType gameType{};
};

// Where chips come from: a video claim on a skin page, or anything else.
enum class SkinFromId { skinShop_video = 1, game_fullAd };

}  // namespace plummet
