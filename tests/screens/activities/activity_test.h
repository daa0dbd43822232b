#pragma once

#include "game/game_manager.h"
#include "play/play.h"
#include "redeem/presenter/redeem_data.h"

namespace plummet {

// Play by somebody whom the redeem guide has finished with.
class ActivityTest : public Play {
 protected:
  void LaunchAtLevel(int level) {
    XRedeemData redeem{.version = 3, .isReceiveGuideVal = true};
    redeem.selectGameList[XRedeemData::kMainGame] = RedeemGameType::FF;
    Store(redeem);
    StoreLevel(level);
    Launch();
  }

  // Everything that a win leads to, without the playing.
  void SkipLevels(int count) {
    for (int i = 0; i < count; ++i) GameMgr::Get().NextLevel();
    Step();
  }

  static int64_t Held(RewardItemType type) { return Wallet().at(type) / kAtomsPerUnit; }
  static int64_t Diamonds() { return Held(RewardItemType::Diamond); }
};

}  // namespace plummet
