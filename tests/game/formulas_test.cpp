/*
 * Checks the reward formulas against a tuning made for easy sums. Each test writes the tuning,
 * launches, sets what the player holds and compares the amounts. With the swing at 0 the random
 * factor drops out, so the expected numbers can be exact; one test turns it on to measure its
 * range.
 */
#include <nlohmann/json.hpp>

#include "game/gameplay.h"
#include "game/needs.h"
#include "platform/storage/resources.h"
#include "services/wallet/reward_presenter.h"

namespace plummet {
namespace {

using namespace testing;

// With goals of 10000, an amount held is its own share.
constexpr char kTuning[] = R"({
  "miscelConfig": {"first_level": 50, "normal_diamind": 21, "box_diamind": 31, "box_gold": 400, "add_gold": 100,
                   "mutil": 0, "box_diamind_max": 9500, "level_diamind_max": 9800,
                   "diamind_max": 10000, "gold_max": 10000},
  "fixedConfig": [{"level": 1, "mutil": 3, "diamind": 70, "index": 1}, {"level": 2, "mutil": 5, "diamind": 60, "index": 2}],
  "goldConfig": [{"precent": 0, "coefficient": 2}, {"precent": 5000, "coefficient": 0.5}],
  "diamindConfig": [{"precent": 100, "coefficient": 1}, {"precent": 8000, "coefficient": 0.25}],
  "diamondTotalConfig": [2, 3, 5],
  "diamondStepConfig": [{"count": 0, "weights": [0, 0, 1]}, {"count": 8000, "weights": [1, 0, 0]}],
  "goldTotalConfig": [4, 6],
  "goldStepConfig": [{"count": 0, "weights": [0, 1]}]
})";

class Formulas : public Gameplay {
 protected:
  void LaunchTuned(double swing = 0) {
    const std::string name = "jsonmeta/game_core_config.json";
    Json config = Json::parse(Resources::Read(name));
    // A merge patch replaces arrays whole but keeps the members of an object that it does not
    // name, so the rest of the shipped configuration stays in force.
    config.merge_patch(Json::parse(kTuning));
    config["miscelConfig"]["mutil"] = swing;
    WriteAsset(name, config.dump());
    LaunchAt(1);
  }

  static void Own(RewardItemType type, double amount) {
    // Add works on top of what is held, so without clearing the cases in a table would pile up.
    RewardPresenter::Instance().Clear(type);
    RewardPresenter::Instance().Add(type, amount);
  }

  static const ExcelContrl& Rewards() { return ExcelContrl::Ins(); }
};

// The coefficient changes at exactly 5000: 50 * 2 = 100 below it, 50 * 0.5 = 25 from there on.
// Each restart takes off a fifth, 80 after one and 20 after four, and from the fifth on 1 gold
// remains as the least.
TEST_F(Formulas, GoldForABlockFallsWithTheShareAndWithRestarts) {
  LaunchTuned();
  const struct {
    double held;
    int restarts;
    int64_t gold;
  } cases[] = {{0, 0, 100}, {4999.9, 0, 100}, {5000, 0, 25}, {0, 1, 80}, {0, 4, 20}, {0, 5, 1}, {0, 9, 1}};
  for (const auto& [held, restarts, gold] : cases) {
    Own(RewardItemType::Gold, held);
    Progress().resevercount = restarts;
    EXPECT_EQ(Rewards().GetNormalGold(), gold) << held << " held, " << restarts << " restarts";
  }
}

// From 8000 the coefficient is 0.25: 31 * 0.25 = 7.75 is paid as 8 and 21 * 0.25 = 5.25 as 6, but
// from 9000 both stay exact. Chests turn to gold at 9500, (400 + 100) * 2 = 1000, and level
// rewards at 9800, 100 * 2 = 200. The weights leave one multiple possible in each case.
TEST_F(Formulas, DiamondsAreRoundedUpThenKeptExactThenPaidInGold) {
  LaunchTuned();
  using enum AwaradType;
  const struct {
    double held, chestGold, chestDiamonds;
    AwaradType type;
    double amount, multiple;
  } cases[] = {
      {0, 800, 31, DIAMAIND, 21, 5},        {50, 800, 31, DIAMAIND, 21, 5},
      {8000, 800, 8, DIAMAIND, 6, 2},       {8999.9, 800, 8, DIAMAIND, 6, 2},
      {9000, 800, 7.75, DIAMAIND, 5.25, 2}, {9500, 1000, 0, DIAMAIND, 5.25, 2},
      {9800, 1000, 0, GOLD, 200, 6},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.held);
    Own(RewardItemType::Diamond, expected.held);
    const HybridData chest = Rewards().GetHybridData();
    EXPECT_EQ(std::tuple(chest.gold, chest.dimond), std::tuple(expected.chestGold, expected.chestDiamonds));
    // 3 lies beyond both rows of fixedConfig, so the general formula applies.
    const MultipleRewardData reward = Rewards().GetMultipleData(3);
    EXPECT_EQ(std::tuple(reward.AwaradType, reward.amount, reward.multiple),
              std::tuple(expected.type, expected.amount, expected.multiple));
    EXPECT_EQ(reward.muplelist.at(reward.index), reward.multiple);
  }
}

TEST_F(Formulas, TheLastFixedLevelIsStillFixed) {
  LaunchTuned();
  Progress().level = 2;
  const MultipleRewardData reward = Rewards().GetMultipleData(2);
  EXPECT_EQ(std::tuple(reward.amount, reward.multiple, reward.index), std::tuple(60, 5, 2));
  EXPECT_THAT(reward.muplelist, ElementsAre(2, 3, 5));
}

TEST_F(Formulas, TheFluctuationCoversItsSwing) {
  LaunchTuned(0.25);
  std::vector<double> draws(2000);
  for (double& draw : draws) draw = Rewards().GetFluctuation();
  EXPECT_EQ(std::ranges::min(draws), 0.75);
  // The largest draw is 0.75 + 99 * 0.005 = 1.245, so the upper end of 1.25 itself is not reached.
  // With 2000 draws, missing either end is very unlikely.
  EXPECT_NEAR(std::ranges::max(draws), 1.245, 1e-6);
}

TEST_F(Formulas, ARunningRaceSetsTheDiamondShare) {
  struct Running : RaceHooks {
    std::optional<double> RunningDiamondPercent() override { return 8500; }
  };
  LaunchTuned();
  // Has to follow the launch, which plugs its own race into the same port. The share of 8500 then
  // selects the row from 8000.
  Port<RaceHooks>::Plug<Running>();
  EXPECT_EQ(Rewards().GetDimondPercent().coefficient, 0.25);
}

}  // namespace
}  // namespace plummet
