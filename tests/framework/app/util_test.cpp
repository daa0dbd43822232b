/*
 * Pins down how numbers, times and awards are turned into text and how weighted draws and shuffles
 * behave. The text tests compare pairs of actual and expected strings through ExpectTexts. The
 * chance tests use weights that leave one possible outcome, or enough rounds to make a wrong
 * result very unlikely to slip through.
 */
#include "framework/app/util/award_text.h"
#include "framework/app/util/random_util.h"
#include "platform/core/port.h"
#include "support/engine_test.h"

namespace plummet {
namespace {

using Texts = EngineTest;
using Chance = EngineTest;

// The actual texts are computed while the list is built, before the first comparison, so a state
// they depend on must be set before the call.
void ExpectTexts(const std::vector<std::pair<std::string, std::string>>& cases) {
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(Texts, OfNumbersAreCutAndGrouped) {
  // Short forms keep three digits and cut the rest: 12399 is 12.3k, not 12.4k. Beyond t there is
  // no larger unit, so 1234t grows a digit. ToThousandDecimalsString rounds instead, .8916 to
  // .892, and drops the minus sign when nothing is left.
  ExpectTexts({
      {Util::ToKMBTUnitString(999), "999"},
      {Util::ToKMBTUnitString(1000), "1.00k"},
      {Util::ToKMBTUnitString(12399), "12.3k"},
      {Util::ToKMBTUnitString(1234567), "1.23m"},
      {Util::ToKMBTUnitString(999999999999), "999b"},
      {Util::ToKMBTUnitString(1234000000000000), "1234t"},
      {Util::ToKMBTUnitString(-123), "-123"},
      {Util::NumberToString(2.999, 2, false), "2.99"},
      {Util::NumberToString(1, 2, false), "1.00"},
      {Util::NumberToString(10, 2, true), "10"},
      {Util::NumberToString(10.9, 0, true), "10"},
      {Util::NumberToString(0.1234567, 6, false), "0.123456"},
      {Util::ToThousandsString(123456), "123,456"},
      {Util::ToThousandsString(-5), "0"},
      {Util::ToThousandDecimalsString(-1234567.8916), "-1,234,567.892"},
      {Util::ToThousandDecimalsString(-0.0001), "0"},
      {Util::ToUsdStrAuto(12309), "1.23"},
  });
  EXPECT_EQ(Util::KMBTStringToLong("12m"), 12000000);
  // Without a unit the result is 0 rather than 12, whereas a fraction throws.
  EXPECT_EQ(Util::KMBTStringToLong("12"), 0);
  EXPECT_THROW(Util::KMBTStringToLong("1.2k"), std::invalid_argument);
}

TEST_F(Texts, OfTimes) {
  // The second argument limits the number of parts. A zero after the first part ends the text
  // early, so 86400 with four parts stops at "1d 0h ", and the space behind it stays.
  ExpectTexts({
      {Util::FormatSeconds(90061, 2), "1d 1h "},
      {Util::FormatSeconds(86400, 4), "1d 0h "},
      {Util::FormatSeconds(3661, 3), "1h 1m 1s"},
      {Util::FormatSeconds(3600, 3), "1h 0m "},
      {Util::FormatSeconds(60, 2), "1m 0s"},
      {Util::FormatSeconds(0, 2), "0s"},
      {Util::FormatSecondsWithDay(90061), "1D 01:01:01"},
      {Util::TimeStampFormat(kStartTime), "2026-01-01 12:00:00"},
  });
}

TEST_F(Texts, OfDiamondsLoseDecimalsAsTheBalanceNearsItsGoal) {
  struct Balance : DiamondBalance {
    double diamond() override { return value; }
    double value = 0;
  };
  double& balance = Port<DiamondBalance>::Plug<Balance>().value;
  ExpectTexts({{AwardText(500), "0.05"}, {AwardText(10001), "1"}, {AwardText(12340000), "1,234"}});
  // The award is 12345 / 10000 = 1.2345, cut and not rounded. At 90000 the text falls to one
  // decimal; 95000 still has one, and just above it there are two.
  for (const auto& [diamonds, text] : std::map<double, std::string>{
           {89999, "1.234"}, {90000, "1.2"}, {95000, "1.2"}, {95000.5, "1.23"}, {99000.5, "1.234"}}) {
    balance = diamonds;
    EXPECT_EQ(AwardText(12345), text);
  }
}

TEST_F(Texts, OfTheDebugLogNeedItsSwitch) {
  Util::LogDebug("Tag", "hidden");
  Util::IsLog(true);
  Util::LogDebug("Tag", "a", 2, std::optional<int>(), 0.5);
  EXPECT_THAT(LogLines(), testing::ElementsAre("Tag->a, 2, null, 0.5"));
}

TEST_F(Chance, FollowsTheWeights) {
  std::vector<int> drawn(4);
  // Weight 1 of 4 makes about 1000 of 4000 draws. The standard deviation is about 27, so a margin
  // of 100 rarely fails by chance.
  for (int i = 0; i < 4000; ++i) ++drawn.at(RandomUtil::RandomWeightIndex({0, 1, 0, 3}));
  EXPECT_EQ(drawn[0] + drawn[2], 0);
  EXPECT_NEAR(drawn[1], 1000, 100);
  EXPECT_EQ(RandomUtil::RandomWeightIndex({0, 0}), 0);
}

TEST_F(Chance, UsesTheLastRowThatSuits) {
  struct Row {
    int from;
    std::vector<int> weights;
  };
  const std::vector<Row> rows{{0, {1, 0, 0}}, {10, {0, 1, 0}}, {20, {0, 0, 1}}};
  const std::vector ratios{1.5, 2.5, 3.5};
  // Each row has a single weight above zero, so the draw is certain. Condition 19 takes the row
  // from 10, and -1, below them all, falls back to the first.
  for (const auto& [condition, ratio] : std::map<int, double>{{-1, 1.5}, {10, 2.5}, {19, 2.5}, {99, 3.5}}) {
    EXPECT_EQ(RandomUtil::GetRandomByWeight(rows, &Row::from, &Row::weights, ratios, condition), ratio);
  }
  EXPECT_EQ(RandomUtil::GetRandomByWeight(rows, [](const Row& row) { return row.weights[1]; }), &rows[1]);
  // With no weight at all there is no row to point to, unlike RandomWeightIndex, which answers 0.
  EXPECT_EQ(RandomUtil::GetRandomByWeight(rows, [](const Row&) { return 0; }), nullptr);
}

TEST_F(Chance, AShuffleMovesEveryElement) {
  for (int round = 0; round < 20; ++round) {
    std::vector list{0, 1, 2, 3};
    EXPECT_THAT(RandomUtil::Shuffle(list), testing::UnorderedElementsAre(0, 1, 2, 3));
    // A plain shuffle of four leaves some element in place in 15 of 24 orders, so twenty rounds
    // would expose one.
    for (int i = 0; i < 4; ++i) EXPECT_NE(list[i], i);
  }
}

}  // namespace
}  // namespace plummet
