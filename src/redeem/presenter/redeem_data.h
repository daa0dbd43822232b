#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "redeem/types.h"

namespace plummet {

class Record;

// One order. It stays on this device.
struct RedeemRecordData {
  std::string orderKey;   // game, item and time
  std::string orderKey2;  // game and item
  int redeemId = 0;
  int64_t createTime = 0;
  int64_t rewardVal = 0;
  GameOutType collectType{};
  int64_t collectTarget = 0;
  std::string centerText;  // the account that the player typed
  float queueRatio = 0;
  int queueIndex = 99;
  RedeemGameType gameType{};

  void Describe(Record& member);
};

// The player in one partner game.
struct UserInfo {
  std::optional<std::string> userName;
  int selectTimes = 0;  // how often it was taken as the main game

  void Describe(Record& member);
};

// The redeem area's saved record.
struct XRedeemData {
  static constexpr const char* kFullName = "XREDEEM.XRedeemData";
  // The main game stands in the middle, as the first page version shows it.
  enum Slot { kSecondGame, kMainGame, kThirdGame, kSlotCount };

  int version = 0;  // of the pages; 0 until it is decided
  int guideId = 0;
  bool isReceiveGuideVal = false;
  std::vector<RedeemGameType> selectGameList = std::vector<RedeemGameType>(kSlotCount);
  std::map<std::string, RedeemRecordData> cashOutRecords;
  std::map<int, UserInfo> userInfos;
  bool hasGetDailyDiamond = false;
  std::optional<std::vector<int>> headlist;  // the avatar for each game in order

  void Describe(Record& member);
};

}  // namespace plummet
