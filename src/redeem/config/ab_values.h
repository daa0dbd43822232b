#pragma once

#include <optional>
#include <string>

#include "platform/core/scope.h"
#include "services/config/redeem_config.h"

namespace plummet {

// What tunes the redeem area: its two sections of the numeric configuration, and its A/B values.
class XRedeemAbUtil {
 public:
  static constexpr const char* defaultChooseStrV3 = "2,3,6,1,5,4";

  static XRedeemAbUtil& instance() { return Single<XRedeemAbUtil>(); }

  // A section that is missing or unreadable is logged and gives null. It is tried again once the document in
  // force has changed.
  const RedeemConfig* redeemConfig();
  const SkinChipConfig* skinChipConfig();

  // The level that a task asks for, and whether tasks are shown.
  static int abTargetLv();
  static bool openTaskRedeem();
  // The games on offer for the player's page version, as "1,2,3".
  static std::string chooseGameAbStr();
  static std::string chooseGameAbStrV3();
  // The page version for a new player.
  static int abVersion();

 private:
  XRedeemCoreConfig held_;
  // The documents in which each section was found wanting.
  std::optional<std::string> redeemsFailedOn_;
  std::optional<std::string> skinChipFailedOn_;
};

}  // namespace plummet
