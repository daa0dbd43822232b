/*
 * Turns the player's balances into shares of their goals, picks configuration rows by those
 * shares, and multiplies the configured amounts by the rows' coefficients. Diamond amounts also
 * get a random swing. Past a configured diamond share, chests and level rewards pay gold instead.
 * Nothing is kept between calls: wallet, record and configuration are read anew each time.
 */
#include "game/rewards/formulas.h"

#include <algorithm>
#include <cmath>

#include "framework/app/saves/data_manager.h"
#include "framework/app/util/random_util.h"
#include "game/needs.h"
#include "services/config/core_data_presenter.h"
#include "services/wallet/reward_presenter.h"

namespace plummet {
namespace {

constexpr int kWholeShare = 10000;

const GameCoreConfig& Config() { return CoreDataPresenter::GameCoreConfig(); }
const MiscelConfig& Amounts() { return Config().miscelConfig; }
const GameData& Progress() { return SDataManager::GetOption<GameData>().data; }

// The row before the first that starts beyond the share, or the first row.
template <class Row>
const Row& RowFor(const std::vector<Row>& rows, auto Row::*start, double share) {
  // The rows must be sorted by their start. With starts 0, 2000 and 5000, a share of 3000 finds
  // the third row and steps back to the second; 2000 gives the second too, and 9000 finds none and
  // gets the last. A share below the first start gets the first row, and an empty table throws.
  const auto beyond = std::ranges::find_if(rows, [&](const Row& row) { return row.*start > share; });
  return rows.at(beyond == rows.begin() ? 0 : beyond - rows.begin() - 1);
}

const ResetCombineConfig& CoefficientRow(const std::vector<ResetCombineConfig>& rows, double share) {
  return share == 0 ? rows.at(0) : RowFor(rows, &ResetCombineConfig::precent, share);
}

void LogReward(const char* tag, const MultipleRewardData& reward) {
  Util::LogDebug(tag, "amount", reward.amount, Util::ListToStr(reward.muplelist), reward.multiple,
                 reward.index, reward.sdkIdentify.Name);
}

}  // namespace

double ExcelContrl::GetGoldThousandPrcent() const {
  // 2500 gold towards a goal of 10000 gives 2500. The share is not capped, so a balance over the
  // goal gives more than 10000.
  return static_cast<float>(RewardPresenter::Instance().gold()) / static_cast<float>(Amounts().gold_max) *
         kWholeShare;
}

double ExcelContrl::GetDianemdThousandPrcent() const {
  // While the race supplies a share, it stands in for the wallet's everywhere: in the choice of
  // rows, in the limits and in the rounding.
  if (const auto share = Ask<RaceHooks>().RunningDiamondPercent()) {
    Util::LogDebug("当前限时pk活动：钻石系数改为", *share);
    return *share;
  }
  return RewardPresenter::Instance().diamond() / Amounts().diamind_max * kWholeShare;
}

const ResetCombineConfig& ExcelContrl::GetGoldPercent() const {
  return CoefficientRow(Config().goldConfig, GetGoldThousandPrcent());
}

const ResetCombineConfig& ExcelContrl::GetDimondPercent() const {
  return CoefficientRow(Config().diamindConfig, GetDianemdThousandPrcent());
}

const std::vector<int>& ExcelContrl::GetGoldMultiple(double share) const {
  return RowFor(Config().goldStepConfig, &StepConfig::count, share).weights;
}

const std::vector<int>& ExcelContrl::GetDimondMultiple(double share) const {
  return RowFor(Config().diamondStepConfig, &StepConfig::count, share).weights;
}

double ExcelContrl::GetFluctuation() const {
  const double swing = Amounts().mutil;
  const float draw = static_cast<float>(RandomUtil::Range(0, 100)) / 100.0f;
  // The factor runs from 1 - swing to 1 + swing. A swing of 0.2 and a draw of 0.75 give 0.8 + 0.4
  // * 0.75 = 1.1.
  const double fluctuation = (1 - swing) + 2 * swing * draw;
  Util::LogDebug("波动系数mul:", swing);
  Util::LogDebug("波动系数random:", draw);
  Util::LogDebug("波动系数计算的波动系数为:", fluctuation);
  return fluctuation;
}

int64_t ExcelContrl::GetNormalGold() const {
  const double coefficient = GetGoldPercent().coefficient;
  // Each restart costs a fifth of the first try's gold.
  const float tries = static_cast<float>(Progress().resevercount) + 1;
  const float base = (tries * -0.2f + 1.2f) * static_cast<float>(Amounts().first_level);
  // After two restarts, tries is 3 and the factor 0.6. From the fifth restart on it is zero or
  // less, and the floor of 1 still pays something.
  const auto gold = WholePart(std::max(1.0, coefficient * base));
  Util::LogDebug("普通方块金币奖励_金币系数为：", coefficient);
  Util::LogDebug("普通方块金币奖励：", gold);
  return gold;
}

HybridData ExcelContrl::GetHybridData() const {
  const double share = GetDianemdThousandPrcent();
  const double diamondCoefficient = GetDimondPercent().coefficient;
  const double goldCoefficient = GetGoldPercent().coefficient;

  HybridData chest;
  chest.gold = goldCoefficient * Amounts().box_gold;
  chest.dimond = RoundDiamonds(diamondCoefficient * Amounts().box_diamind * GetFluctuation());
  if (share >= Amounts().box_diamind_max) {
    chest.dimond = 0;
    // A chest without diamonds gets extra gold in their place: with a coefficient of 0.5, a
    // box_gold of 20 and an add_gold of 30, it holds 10 + 15 = 25. The floor of 1 applies to this
    // case only.
    chest.gold = std::max(1.0, chest.gold + goldCoefficient * Amounts().add_gold);
    Util::LogDebug("宝箱_超过钻石上限:", share);
    Util::LogDebug("宝箱_超过钻石上限_奖励修改为金币:", chest.gold);
  }
  Util::LogDebug("宝箱金币奖励系数：", goldCoefficient);
  Util::LogDebug("宝箱钻石奖励系数：", diamondCoefficient);
  Util::LogDebug("宝箱金币奖励：", chest.gold);
  Util::LogDebug("宝箱钻石奖励：", chest.dimond);
  return chest;
}

MultipleRewardData ExcelContrl::GetMultipleData(int level) const {
  const auto& fixed = Config().fixedConfig;
  // The last fixed row is taken for the highest level, so the rows must be sorted. `level` only
  // chooses between the two ways; GetNewLevelMutil finds its row by the saved level.
  return !fixed.empty() && level <= fixed.back().level ? GetNewLevelMutil() : GetMultipleRewardData();
}

MultipleRewardData ExcelContrl::GetNewLevelMutil() const {
  MultipleRewardData reward;
  for (const FixedConfig& row : Config().fixedConfig) {
    // If two rows have the same level, the later one wins. If none matches, the reward keeps its
    // defaults: no amount and an empty reel.
    if (row.level != Progress().level) continue;
    reward.AwaradType = AwaradType::DIAMAIND;
    reward.amount = row.diamind;
    reward.multiple = row.mutil;
    reward.index = row.index;
    reward.muplelist = Config().diamondTotalConfig;
  }
  LogReward("double_固定系数", reward);
  return reward;
}

MultipleRewardData ExcelContrl::GetMultipleRewardData() const {
  constexpr char kTag[] = "double_非固定系数";
  const double share = GetDianemdThousandPrcent();
  const double fluctuation = GetFluctuation();
  double coefficient = GetDimondPercent().coefficient;
  // A copy, since the gold case below puts other weights in its place.
  std::vector<int> weights = GetDimondMultiple(share);

  MultipleRewardData reward;
  reward.AwaradType = AwaradType::DIAMAIND;
  reward.amount = RoundDiamonds(fluctuation * (coefficient * Amounts().normal_diamind));
  reward.muplelist = Config().diamondTotalConfig;
  reward.index = RandomUtil::RandomWeightIndex(weights, "钻石权重");
  // From this share on the reward is worked out again in gold. The index has to be drawn again
  // too, because weights and reel belong together and a diamond index would point into the wrong
  // reel.
  if (share >= Amounts().level_diamind_max) {
    coefficient = GetGoldPercent().coefficient;
    weights = GetGoldMultiple(GetGoldThousandPrcent());
    reward.AwaradType = AwaradType::GOLD;
    reward.amount = std::max(1.0, coefficient * Amounts().add_gold);
    reward.muplelist = Config().goldTotalConfig;
    reward.index = RandomUtil::RandomWeightIndex(weights, "金币权重");
  }
  // Read after the currency is settled. An index beyond the reel throws, so a list of weights must
  // not be longer than its reel.
  reward.multiple = reward.muplelist.at(reward.index);
  Util::LogDebug(kTag, Util::ListToStr(weights), coefficient, "fluc", fluctuation);
  LogReward(kTag, reward);
  return reward;
}

std::vector<ShopItemData> ExcelContrl::GetShopItemData() const {
  std::vector<ShopItemData> items;
  for (const SkinBallConfig& skin : Config().skinBallConfig) {
    ShopItemData& item = items.emplace_back();
    item.id = skin.id;
    item.level = skin.level;
  }
  return items;
}

double ExcelContrl::RoundDiamonds(double diamonds) const {
  // At a share of 8999, 2.1 diamonds become 3; from 9000 on they stay 2.1.
  return GetDianemdThousandPrcent() < kWholeDiamondsBelow ? std::ceil(diamonds) : diamonds;
}

}  // namespace plummet
