#pragma once

#include "redeem/config/adapter.h"

namespace plummet {

// Tells the redeem area about the level and the economy.
class XRedeemConfigAdapter : public XRedeemConfigAdapterBase {
 public:
  bool AllowShowXRedeemGuide() override;
  int64_t TaskTargetCurrentValue() override;
  double goldProgress() override;
  double diamondProgress() override;
  double diamondRewardCoef() override;
  double goldRewardCoef() override;
};

}  // namespace plummet
