#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>

#include "redeem/types.h"
#include "services/wallet/reward_types.h"

namespace plummet {

// The redeem area's way into the wallet, and its texts for amounts. Only gold and diamonds are in the wallet:
// any other type has nothing, costs nothing and gains nothing.
class XRedeemRewardUtil {
 public:
  static std::string goldStr();
  static std::string diamondStr();
  static int64_t goldAtom();
  static int64_t diamondAtom();

  static bool HasRewardAtom(GameOutType type, int64_t atoms);
  static bool CostRewardAtom(GameOutType type, int64_t atoms);
  // The effect is the flight of icons to the HUD's counter.
  static void AddRewardAtom(GameOutType type, int64_t atoms, bool showEffect);
  static void AddReward(GameOutType type, auto units, bool showEffect) {
    AddRewardAtom(type, ToAtomUnit(units), showEffect);
  }

  static int64_t ToAtomUnit(std::integral auto units) { return Units(int64_t{units}).atoms; }
  // What is less than an atom is cut off.
  static int64_t ToAtomUnit(double units);

  static std::string ToDiamondString(auto units) { return ToDiamondAtomString(ToAtomUnit(units), 3); }
  static std::string ToGoldString(auto units) { return ToGoldAtomString(ToAtomUnit(units)); }
  static std::string ToDiamondAtomString(int64_t atoms, int keepPointCount);
  static std::string ToGoldAtomString(int64_t atoms);
  static std::string ToThousandDecimalsString(double value);
};

struct DiamondIconConfig {
  static std::map<std::string, std::string> config() { return {}; }
};

}  // namespace plummet
