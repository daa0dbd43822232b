#pragma once

#include <vector>

#include "services/sdk/bridge/callbacks.h"

namespace plummet {

// The game's entry to the native share and referral feature. Every request first tells the native layer
// whether sharing is allowed.
class SdkShare {
 public:
  static void CheckShare();
  static void EnterShare(int from);
  static void setMainGameAndBaseWithdrawThreshold(int mainGameID, double thresholdMoney, double money2Coin);
  static void setFissionGameWithIDs(const std::vector<int>& gameIDs);

  static void AddListener(Owner owner, ShareAction action);
  static void RemoveListener(Owner owner);
};

}  // namespace plummet
