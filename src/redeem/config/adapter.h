#pragma once

#include <cstdint>
#include <string>

#include "redeem/types.h"
#include "services/sdk/ads/ad_points.h"

namespace plummet {

// All that the redeem area knows of the game around it. The game declares a subclass with
// ReflectionUtils::Declare, and XRedeemHelper::configAdapter finds it; without one these neutral answers
// hold.
class XRedeemConfigAdapterBase {
 public:
  virtual ~XRedeemConfigAdapterBase() = default;

  // The advertisements of the skin chips: a rewarded one, and a full-screen one with its filters.
  static const SdkIdentify& skinChipVideoId();
  static const SdkIdentify& skinChipFullId();

  virtual bool AllowShowXRedeemGuide() { return true; }

  // The levels won, and how many a task asks for.
  virtual int64_t TaskTargetCurrentValue() { return -1; }
  virtual int TaskTarget();
  virtual std::string taskProgressStr();

  // Shares of the goals per ten thousand, and the factors on rewards that follow from them.
  virtual double goldProgress() { return -1; }
  virtual double diamondProgress() { return -1; }
  virtual double diamondRewardCoef() { return -1; }
  virtual double goldRewardCoef() { return -1; }

  // The redeem guide has ended; a game with a guide of its own may begin it.
  virtual void CheckGameGuide() {}
  // Empty for an unknown type.
  virtual std::string GetRewardTypeIcon(GameOutType outType);
  virtual void Track_ClickRedeem();
  virtual void Track_ClickSkinChip();
};

}  // namespace plummet
