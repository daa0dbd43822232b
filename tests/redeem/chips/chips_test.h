#pragma once

#include "play/play.h"
#include "redeem/chips/chip_presenter.h"
#include "redeem/presenter/redeem_data.h"

namespace plummet {

// A player past the redeem guide, whose main game is FF, with ML second and PM third.
class Chips : public Play {
 protected:
  using enum RedeemGameType;
  static constexpr int64_t kChip = 10000;
  // Role 1 of every game takes a hundred chips.
  static constexpr int kKing = 1;
  static constexpr int64_t kFullKing = 100 * kChip;

  void LaunchOnVersion(int version, std::vector<RedeemGameType> chosen = {ML, FF, PM}) {
    Store(XRedeemData{
        .version = version, .guideId = 4000, .isReceiveGuideVal = true, .selectGameList = chosen});
    Launch();
  }

  static SkinChipPresenter& chips() { return SkinChipPresenter::Instance(); }
  static int64_t Held(RedeemGameType game, int id) { return chips().GetCurRewardChipData(game, id).curCount; }
  static void SetHeld(RedeemGameType game, int id, int64_t atoms) {
    chips().AddRewardChipCount(game, id, atoms - Held(game, id), SkinFromId::game_fullAd);
  }
};

}  // namespace plummet
