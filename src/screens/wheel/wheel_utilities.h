#pragma once

#include <string>

#include "screens/wheel/wheel_data.h"

namespace plummet {

// The wheel's pictures and its calendar, which follows the game clock, or the device's until that is known.
class SpinUtlis {
 public:
  static constexpr char kPackage[] = "SpinActivityView";

  static std::string GetUrl(SpinPrize type);
  // "+ 500"
  static std::string AmountText(float amount);

  // The local day of the month.
  static int GetDay();
  // Until local midnight, as "03h: 07m: 09s".
  static std::string GetTimeStr();
};

}  // namespace plummet
