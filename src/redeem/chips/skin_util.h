#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/app/util/util.h"

namespace plummet {

// The skin chips' small tools: their debug line, their weighted draw and their amounts as text.
class SkinUtil {
 public:
  static void LogTag(const auto&... values) {
    Util::Trace("SkinChip: {}", JoinValues(std::vector<std::string>{ValueText(values)...}, ", "));
  }

  // -1 when nothing has any weight.
  static int GetRandomWeightIndex(const std::vector<int>& weights, std::string_view logTag);
  template <class T>
  static void SwShuffle(std::vector<T>& list) {
    Util::Shuffle(list);
  }

  // Both round to the nearest tenth of a chip. The text is as 1,234.5.
  static double ToChips(int64_t atoms) {
    const int64_t tenths = (atoms + 500) / 1000;
    return static_cast<double>(tenths) / 10;
  }
  static std::string ToValueString(int64_t atoms) { return Util::ToThousandDecimalsString(ToChips(atoms)); }
};

}  // namespace plummet
