#include "redeem/chips/skin_util.h"

#include <numeric>

#include "framework/app/util/random_util.h"

namespace plummet {

int SkinUtil::GetRandomWeightIndex(const std::vector<int>& weights, std::string_view logTag) {
  const int total = std::accumulate(weights.begin(), weights.end(), 0);
  if (total <= 0) {
    LogTag(fmt::format("Error totalKey = {}", total));
    return -1;
  }
  int key = RandomUtil::FromTo(1, total);
  LogTag(fmt::format("randomKey = {}", key), logTag);
  int index = 0;
  while ((key -= weights.at(index)) > 0) ++index;
  return index;
}

}  // namespace plummet
