/*
 * Decides chances and picks entries by weight. The weighted picks that take plain lists all end in
 * DrawByWeight, which draws a key and walks the weights until their running sum reaches it.
 * RandomWeightIndex turns a failed draw into index 0, and the ratio overloads use that index on a
 * second list.
 */
#include "framework/app/util/random_util.h"

#include <climits>
#include <numeric>

namespace plummet {

bool RandomUtil::IsInChance(double chance) {
  constexpr int kSteps = 1000000;
  // Written as a negation so that NaN is refused as well.
  if (!(chance > 0)) return false;
  // A chance of 0.25 succeeds on draws 0 to 249999 out of a million.
  return chance >= 1 || Range(0, kSteps) < static_cast<int>(chance * kSteps);
}

bool RandomUtil::GetRandomProb(int prob, std::string_view key) {
  constexpr int kTotal = 10000;
  const int drawn = FromTo(1, kTotal);
  Util::Trace("{}-RandomProb > ->几率:{} 随机值:{} 总值{}", key, prob, drawn, kTotal);
  // The draw starts at 1, so a prob of 0 cannot succeed and 10000 cannot fail.
  return prob >= drawn;
}

std::optional<RandomUtil::Draw> RandomUtil::DrawByWeight(const std::vector<int>& weights,
                                                         std::string_view name) {
  const int64_t sum = std::accumulate(weights.begin(), weights.end(), int64_t{0});
  if (sum <= 0) {
    Explain(name, "totalKey:{}", sum);
    return std::nullopt;
  }
  // FromTo adds 1 to its upper bound, which would overflow at INT_MAX.
  const int total = static_cast<int>(std::min<int64_t>(sum, INT_MAX - 1));
  // With weights 2, 0, 3 and key 3 the sums run 2, 2, 5 and index 2 is picked. The key is at most
  // the full sum, so the walk ends inside the list.
  Draw draw{.key = FromTo(1, total), .total = total};
  while ((draw.runningSum += weights[draw.index]) < draw.key) ++draw.index;
  return draw;
}

int RandomUtil::RandomWeightIndex(const std::vector<int>& weights, std::string_view name) {
  const auto draw = DrawByWeight(weights, name);
  if (!draw) return 0;
  Explain(name, "randomKey:{}, totalKey:{},weightArray:{},index:{}", draw->key, draw->runningSum,
          JoinValues(weights, ","), draw->index);
  return draw->index;
}

int RandomUtil::GetRandomByWeight(const std::vector<int>& weights, const std::vector<int>& ratios,
                                  std::string_view name) {
  const int index = RandomWeightIndex(weights, name);
  // The arguments are evaluated even without a name, so at() checks the index before the plain
  // access below.
  Explain(name, "target:{}--ratioArray:{}--index:{}", ratios.at(index), JoinValues(ratios, ","), index);
  return ratios[index];
}

double RandomUtil::GetRandomByWeight(const std::vector<int>& weights, const std::vector<double>& ratios,
                                     std::string_view name) {
  const double ratio = ratios.at(RandomWeightIndex(weights, name));
  Explain(name, "target:{}", ratio);
  return ratio;
}

}  // namespace plummet
