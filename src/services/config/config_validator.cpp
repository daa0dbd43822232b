/*
 * Checks the numbers of a configuration and throws at the first broken rule, with the member's
 * name at the front of the message. ValidateNumbers covers the game's own tables: rewards, wheel
 * and races. ValidateConfig runs the same checks, then parses the raw text for the two sections
 * that GameCoreConfig does not hold. The checks build on Require and change nothing, so a caller
 * learns of one fault at a time.
 */
#include "services/config/config_validator.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "platform/core/data/record.h"
#include "services/config/redeem_config.h"

namespace plummet {
namespace {

constexpr size_t kWheelSectors = 6;
constexpr size_t kFreeSpins = 2;
// Readers add and multiply these numbers and make whole ones of the results, which must not overflow.
constexpr double kLargestNumber = 1e8;

void Require(bool holds, const std::string& member, const char* rule) {
  if (!holds) throw std::runtime_error("\"" + member + "\" " + rule);
}

void RequireRows(const auto& table, const std::string& member) {
  Require(!table.empty(), member, "must not be empty");
}

// The comparison is written so that NaN fails it too. Both ends are allowed: 1e8 and -1e8 pass.
void RequireInRange(double number, const std::string& member) {
  Require(std::abs(number) <= kLargestNumber, member, "is out of range");
}

void CheckCoefficients(const std::vector<ResetCombineConfig>& rows, const std::string& member) {
  RequireRows(rows, member);
  for (const ResetCombineConfig& row : rows) RequireInRange(row.coefficient, member);
}

// Adds in 64 bits, so that the sum cannot wrap before it is compared: two weights of 2000000000
// give 4000000000 and are refused. An all-zero row passes with 0; a caller that needs a positive
// sum tests the result.
int64_t CheckedSum(const std::vector<int>& weights, const std::string& member) {
  const int64_t sum = std::accumulate(weights.begin(), weights.end(), int64_t{0});
  const bool hasNegative = std::ranges::any_of(weights, [](int weight) { return weight < 0; });
  Require(!hasNegative && sum < INT_MAX, member, "has weights out of range");
  return sum;
}

// The tables "<name>StepConfig" and "<name>TotalConfig": every draw must land on a total.
void CheckDraws(const std::vector<StepConfig>& steps, const std::vector<double>& totals,
                const std::string& name) {
  const std::string member = name + "StepConfig";
  RequireRows(steps, member);
  RequireRows(totals, name + "TotalConfig");
  for (const double total : totals) RequireInRange(total, name + "TotalConfig");
  for (const StepConfig& step : steps) {
    RequireRows(step.weights, member);
    CheckedSum(step.weights, member);
    // Weights may outnumber the totals only by zeros. With 3 totals, the weights 5, 3, 2, 0 pass,
    // while 5, 3, 2, 1 fail at index 3. For a shorter row the loop does not run.
    for (size_t index = totals.size(); index < step.weights.size(); ++index) {
      Require(step.weights[index] == 0, member, "can pick beyond the end of its total table");
    }
  }
}

// The last row's level sets how far the levels must run without a gap, so rows for 1, 2 and 4 fail
// at level 3. RequireRows comes first because back() needs a row.
void CheckFirstLevels(const GameCoreConfig& config) {
  const std::vector<FixedConfig>& rows = config.fixedConfig;
  RequireRows(rows, "fixedConfig");
  for (int level = 1; level <= rows.back().level; ++level) {
    Require(std::ranges::count(rows, level, &FixedConfig::level) > 0, "fixedConfig", "skips a level");
  }
  for (const FixedConfig& row : rows) {
    Require(row.index >= 0 && row.index < std::ssize(config.diamondTotalConfig), "fixedConfig",
            "has an index that is not on the reel");
  }
}

void CheckRewards(const GameCoreConfig& config) {
  // Both goals are what a share is measured against, so neither may stay at the 0 that the record
  // starts with.
  Require(config.miscelConfig.gold_max != 0, "gold_max", "must not be 0");
  Require(config.miscelConfig.diamind_max != 0, "diamind_max", "must not be 0");
  RequireInRange(config.miscelConfig.mutil, "mutil");
  RequireRows(config.skinBallConfig, "skinBallConfig");
  CheckCoefficients(config.goldConfig, "goldConfig");
  CheckCoefficients(config.diamindConfig, "diamindConfig");
  CheckDraws(config.goldStepConfig, config.goldTotalConfig, "gold");
  CheckDraws(config.diamondStepConfig, config.diamondTotalConfig, "diamond");
  CheckFirstLevels(config);
}

void CheckSectorWeights(const std::vector<SpinActivityConfig>& rows, const std::string& member) {
  RequireRows(rows, member);
  for (const SpinActivityConfig& row : rows) RequireInRange(row.weight, member);
}

// The wheel is optional, but the table that opens it brings the need for all the others.
void CheckWheel(const GameCoreConfig& config) {
  // Returning here leaves the other wheel tables unchecked, even if they are filled.
  if (config.spindiamondStepConfig.empty()) return;
  CheckDraws(config.spindiamondStepConfig, config.spindiamondTotalConfig, "spindiamond");
  CheckDraws(config.spingoldStepConfig, config.spingoldTotalConfig, "spingold");
  CheckSectorWeights(config.spindiamondweightConfig, "spindiamondweightConfig");
  CheckSectorWeights(config.spingoldweightConfig, "spingoldweightConfig");
  CheckSectorWeights(config.spinskinweightConfig, "spinskinweightConfig");
  Require(config.spinFixedConfig.size() >= kFreeSpins, "spinFixedConfig", "needs a row for each free spin");
  Require(config.spinTypeConfig.size() == kWheelSectors, "spinTypeConfig", "needs a row for each sector");
  for (const SpinTypeConfig& sector : config.spinTypeConfig) {
    Require(sector.id >= 1 && sector.id <= static_cast<int>(kWheelSectors), "spinTypeConfig",
            "has an unknown kind of sector");
  }
}

void CheckRaces(const GameCoreConfig& config) {
  for (const TimeLimitConfig& tier : config.timeLimitConfig) {
    for (const int number : {tier.level, tier.mintime, tier.maxtime})
      RequireInRange(number, "timeLimitConfig");
  }
}

void CheckRedeems(const RedeemConfig& redeems) {
  RequireRows(redeems.redeemList, "redeems.redeemList");
  RequireRows(redeems.gameList, "redeems.gameList");
  // Each scale is tried with each reward, as doubles, so a large product is compared instead of
  // overflowing an integer.
  for (const double scale : redeems.scales) {
    for (const auto& [id, item] : redeems.redeemList) {
      Require(std::abs(scale * item.rewardVal) <= kMostAtoms, "redeems.scales", "makes a reward too large");
    }
  }
}

void CheckSkinChips(const SkinChipConfig& chips) {
  for (const auto& row : chips.config) {
    // For three amounts the weights 0, 2, 1 pass and 0, 0, 0 do not. A negative weight makes
    // CheckedSum throw with its own message.
    Require(
        row.weight.size() == chips.rewardCountList.size() && CheckedSum(row.weight, "skinChip.config") > 0,
        "skinChip.config", "needs one weight for each amount, with a positive sum");
  }
  for (const int64_t atoms : chips.rewardCountList) RequireInRange(atoms, "skinChip.rewardCountList");
  RequireRows(chips.stepList, "skinChip.stepList");
  for (size_t game = 0; game < chips.roles.size(); ++game) {
    const std::string member = std::string("skinChip.") + chips.kGameMembers[game];
    int place = 0;
    for (const auto& role : chips.roles[game]) {
      // Ids must equal the place in the list, so 1, 3 fails at the second role, and so does a
      // repeated id. A game with no roles passes.
      Require(role.id == ++place, member, "must number its roles from 1 in order");
      // This must precede maxVal(), which converts to int64_t: a collectChip of at most 1e8 gives
      // about 1e12, which fits, while a conversion out of range is undefined.
      RequireInRange(role.collectChip, member + ".collectChip");
      // The converted value is tested, not collectChip itself: 0.00005 is positive, but becomes
      // 0.5 and is cut to 0.
      Require(role.maxVal() > 0, member, "needs a positive collectChip for each role");
      Require(role.weights.size() == chips.stepList.size(), member, "needs one weight for each step");
      CheckedSum(role.weights, member);
    }
  }
}

}  // namespace

void ValidateNumbers(const GameCoreConfig& config) {
  CheckRewards(config);
  CheckWheel(config);
  CheckRaces(config);
}

void ValidateConfig(const GameCoreConfig& config, const std::string& json) {
  ValidateNumbers(config);

  const auto redeem = Record::Parse<XRedeemCoreConfig>(json);
  Require(redeem.redeems.has_value(), "redeems", "is missing");
  CheckRedeems(*redeem.redeems);
  Require(redeem.skinChip.has_value(), "skinChip", "is missing");
  CheckSkinChips(*redeem.skinChip);
}

}  // namespace plummet
