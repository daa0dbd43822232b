#pragma once

#include <string_view>

namespace plummet {

struct VarnexConst {
  static constexpr bool UseNetworkTime = true;
  static constexpr bool TestAllowFunGameSwitch = false;
  static constexpr double TestAllowFunGameSwitchInterval = 0;
  // Whether the simulation stands still while the game is not running.
  static constexpr bool ValidPausePhysic2D = false;
  static constexpr bool ValidPausePhysic3D = false;
  // Widths of the flying reward icons.
  static constexpr float FlyRewardCashSize = 98;
  static constexpr float FlyRewardGoldSize = 78;
};

struct Version {
  static constexpr std::string_view VersionCode = "Varnex_1.1.0";
};

}  // namespace plummet
