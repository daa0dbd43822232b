/*
 * Works out the daily gift: gold once the diamond progress reaches the configured limit, and below
 * it either a fixed first amount or a coefficient times a configured base.
 */
#include <cmath>

#include "redeem/presenter/redeem_presenter.h"
#include "redeem/redeem_helper.h"

namespace plummet {
namespace {

// Nearer the goal the gift is small, and its decimals begin to matter.
double RoundedDiamonds(double diamonds, double share) {
  // For 2.347 diamonds, a share of 9600 gives 2.34, 9200 gives 2.3 and 5000 gives 3.
  if (share >= 9500 && share < 9900) return std::trunc(diamonds * 100) / 100;
  if (share >= 9000) return std::trunc(diamonds * 10) / 10;
  return std::ceil(diamonds);
}

}  // namespace

XRedeemPresenter::DailyDiamondReward XRedeemPresenter::GetDailyRewardDiamondV3() const {
  const RedeemConfig& config = redeemConfig();
  XRedeemConfigAdapterBase& game = XRedeemHelper::configAdapter();
  const double share = game.diamondProgress();

  DailyDiamondReward gift;
  // Tested first, so past the limit even a newcomer's first gift is gold, and at least one coin.
  if (share >= config.dailyDiamondLimit) {
    gift = {GameOutType::Gold, std::max(1.0, std::trunc(game.goldRewardCoef() * config.dailyDiamondGold))};
  } else if (config.dailyDiamond1 != 0 && !isReceiveGuideVal()) {
    gift.reward = static_cast<double>(config.dailyDiamond1);
  } else {
    gift.reward = RoundedDiamonds(game.diamondRewardCoef() * config.dailyDiamond2, share);
  }
  Util::LogDebug(logTag(), "Daily gift at share", share, game.diamondRewardCoef(), game.goldRewardCoef(),
                 gift.type, gift.reward);
  return gift;
}

}  // namespace plummet
