// What the sectors hold and how likely each is. Both shrink as the player nears the goals.

#include <algorithm>

#include "framework/app/util/random_util.h"
#include "game/rewards/formulas.h"
#include "redeem/chips/chip_presenter.h"
#include "redeem/redeem_helper.h"
#include "screens/wheel/wheel_presenter.h"
#include "services/config/core_data_presenter.h"

namespace plummet {
namespace {

constexpr float kCardsWon = 3;
// The weights of a draw are meant to add up to this, so each reads as a percentage.
constexpr int kCertain = 100;

double GoldShare() { return ExcelContrl::Ins().GetGoldThousandPrcent(); }
double DiamondShare() { return ExcelContrl::Ins().GetDianemdThousandPrcent(); }

// Gold and diamonds share this draw; they differ in their tables, their share and the tag for the
// log.
float DrawAmount(const std::vector<SpinStepConfig>& tiers, const std::vector<double>& amounts, double share,
                 std::string_view logTag) {
  return static_cast<float>(RandomUtil::GetRandomByWeight(tiers, &SpinStepConfig::count,
                                                          &SpinStepConfig::weights, amounts, share, logTag));
}

// The row is picked by its percent column against the share, and its weight is the sector's
// chance.
int WeightAt(const std::vector<SpinActivityConfig>& rows, double share) {
  return RandomUtil::GetSuitData(rows, &SpinActivityConfig::percent, share).weight;
}

int SkinChipWeight(const GameCoreConfig& config) {
  // A weight of 0 keeps the sector from being drawn, and its chance falls to the empty one.
  if (XRedeemHelper::isSkinChipOff()) return 0;
  const SkinChipPresenter& chips = SkinChipPresenter::Instance();
  return WeightAt(config.spinskinweightConfig, static_cast<double>(chips.minSkinChipProgress()));
}

// The vector starts as zeros, so Only(SpinPrize::Diamonds) gives 0, 0, 0, 100, 0, 0.
std::vector<int> Only(SpinPrize prize) {
  std::vector<int> weights(kSectorCount);
  weights[PositionOf(prize)] = kCertain;
  return weights;
}

}  // namespace

float SpinActivityPrecenter::AmountOf(SpinPrize type) const {
  const GameCoreConfig& config = CoreDataPresenter::GameCoreConfig();
  // Row 0 of the table is for the first free spin and row 1 for the second; at() throws if the row
  // is absent.
  const auto fixed = [&](int spin) { return static_cast<float>(config.spinFixedConfig.at(spin).amount); };
  switch (type) {
    case SpinPrize::Cards:
      return kCardsWon;
    case SpinPrize::BigDiamonds:
      // With one free spin left this is the prize that will be drawn, so it shows the real amount.
      // At other times the sector shows MaxAward.
      return FreeCount() == 1 ? fixed(1) : MaxAward;
    case SpinPrize::Gold:
      return DrawAmount(config.spingoldStepConfig, config.spingoldTotalConfig, GoldShare(), "大转盘_金币");
    case SpinPrize::Diamonds:
      // Both free spins are still there, so this is the first one, and SectorWeights makes it land
      // here.
      if (FreeCount() == kFreeSpins) return fixed(0);
      return DrawAmount(config.spindiamondStepConfig, config.spindiamondTotalConfig, DiamondShare(),
                        "大转盘_钻石");
    case SpinPrize::SkinChip:
      return 1;
    default:
      return 0;
  }
}

const std::vector<SpinItemData>& SpinActivityPrecenter::GetSpinData() {
  std::vector<SpinItemData> sectors;
  std::vector<float> amounts;
  // The rows must be in the order of SpinPrize, Cards first and Empty last, because a position
  // drawn from SectorWeights is used as an index into this list.
  for (const SpinTypeConfig& row : CoreDataPresenter::GameCoreConfig().spinTypeConfig) {
    const auto type = static_cast<SpinPrize>(row.id);
    amounts.push_back(AmountOf(type));
    sectors.push_back({type, amounts.back()});
  }
  Util::LogDebug("大转盘_数量", "复活券,大额钻石,金币,钻石,皮肤碎片,空", Util::ListToStr(amounts));
  // The reference returned points into the record, and the next call replaces what it refers to.
  return Data().spinItemDatas = std::move(sectors);
}

std::vector<SpinItemData> SpinActivityPrecenter::LastSectors() const {
  const std::vector<SpinItemData>& saved = Data().spinItemDatas;
  std::vector<SpinItemData> sectors;
  for (int position = 0; position < kSectorCount; ++position) {
    const auto prize = SpinPrize(position + 1);
    // A saved sector out of its place comes from a save that was spoilt.
    const bool kept = saved.size() == kSectorCount && saved[position].type == prize;
    // The size is tested first, so a shorter saved list is never read past its end. A replaced
    // sector has the right prize and an amount of 0.
    sectors.push_back(kept ? saved[position] : SpinItemData{prize});
  }
  return sectors;
}

std::vector<int> SpinActivityPrecenter::SectorWeights() const {
  // The free count goes from 2 to 1 to 0, so these two lines fix the first and second spin, and
  // the weights below apply from the third.
  if (FreeCount() == kFreeSpins) return Only(SpinPrize::Diamonds);
  if (FreeCount() == 1) return Only(SpinPrize::BigDiamonds);

  const GameCoreConfig& config = CoreDataPresenter::GameCoreConfig();
  const int cards = GetResurreCardPrecent;
  const int gold = WeightAt(config.spingoldweightConfig, GoldShare());
  const int diamonds = WeightAt(config.spindiamondweightConfig, DiamondShare());
  const int chip = SkinChipWeight(config);
  // In the order of SpinPrize. BigDiamonds has 0, so it comes from the second free spin alone.
  // Empty takes the rest: with gold 30, diamonds 25 and chip 5 it gets 100 - 20 - 30 - 25 - 5 =
  // 20. Should the others exceed 100, max keeps it from going negative.
  return {cards, 0, gold, diamonds, chip, std::max(0, kCertain - cards - gold - diamonds - chip)};
}

int SpinActivityPrecenter::GetSpinSettlementID() {
  // The index drawn is the position itself, and it is kept in the record as winid.
  return Data().winid = RandomUtil::RandomWeightIndex(SectorWeights(), "大转盘_权重");
}

}  // namespace plummet
