#pragma once

#include <cstdint>
#include <vector>

#include "game/progress/game_data.h"
#include "platform/core/scope.h"
#include "services/config/game_core_config.h"
#include "services/sdk/ads/ad_points.h"

namespace plummet {

enum class AwaradType { GOLD, DIAMAIND, CARD };

// The reward at the end of an ordinary level, and the multiplier that the reel will stop on.
struct MultipleRewardData {
  double amount = 0;              // in units, before the multiplier
  std::vector<double> muplelist;  // the reel
  int index = 0;
  double multiple = 0;
  SdkIdentify sdkIdentify = SdkIdentify::ji_5();
  plummet::AwaradType AwaradType = plummet::AwaradType::GOLD;
};

// What a chest holds, in units.
struct HybridData : IData {
  double gold = 0;
  double dimond = 0;
  double multiple = 1;
};

// The one calculator of rewards. They shrink as the player nears the goals of the numeric configuration; a
// share says how near, per ten thousand.
class ExcelContrl {
 public:
  // Below this diamond share, diamonds come in whole numbers.
  static constexpr double kWholeDiamondsBelow = 9000;

  static ExcelContrl& Ins() { return Single<ExcelContrl>(); }

  // The shares.
  double GetGoldThousandPrcent() const;
  double GetDianemdThousandPrcent() const;
  // The coefficient rows for the player's shares.
  const ResetCombineConfig& GetGoldPercent() const;
  const ResetCombineConfig& GetDimondPercent() const;
  // The weights of the reel's multipliers.
  const std::vector<int>& GetGoldMultiple(double share) const;
  const std::vector<int>& GetDimondMultiple(double share) const;
  // A random factor around 1.
  double GetFluctuation() const;

  // For a broken block.
  int64_t GetNormalGold() const;
  HybridData GetHybridData() const;
  // The first levels have fixed rewards, and the rest follow the formula.
  MultipleRewardData GetMultipleData(int level) const;
  MultipleRewardData GetNewLevelMutil() const;
  MultipleRewardData GetMultipleRewardData() const;

  std::vector<ShopItemData> GetShopItemData() const;

  // Up to a whole number, until the player is near the goal.
  double RoundDiamonds(double diamonds) const;
};

}  // namespace plummet
