/*
 * Answers the redeem area from the game's managers: the level from GameMgr, progress and
 * coefficients from ExcelContrl. It keeps no state, so each answer is read at the moment of
 * asking.
 */
#include "app/redeem_adapter.h"

#include "framework/app/util/util.h"
#include "game/game_manager.h"
#include "game/rewards/formulas.h"

namespace plummet {

bool XRedeemConfigAdapter::AllowShowXRedeemGuide() {
  if (!GameMgr::Get().DataMgr.IsGameIng) return true;
  Util::LogDebug("XRedeemConfigAdapter", "No guide during a level");
  return false;
}

// The current level does not count yet: at level 5 the answer is 4.
int64_t XRedeemConfigAdapter::TaskTargetCurrentValue() { return GameMgr::Get().DataMgr.GameData().level - 1; }

double XRedeemConfigAdapter::goldProgress() { return ExcelContrl::Ins().GetGoldThousandPrcent(); }

double XRedeemConfigAdapter::diamondProgress() { return ExcelContrl::Ins().GetDianemdThousandPrcent(); }

double XRedeemConfigAdapter::diamondRewardCoef() { return ExcelContrl::Ins().GetDimondPercent().coefficient; }

double XRedeemConfigAdapter::goldRewardCoef() { return ExcelContrl::Ins().GetGoldPercent().coefficient; }

}  // namespace plummet
