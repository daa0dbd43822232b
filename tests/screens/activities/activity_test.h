#pragma once

#include "game/game_manager.h"
#include "play/play.h"

namespace plummet {

// Play in which the levels themselves do not matter.
class ActivityTest : public Play {
 protected:
  // Everything that a win leads to, without the playing.
  void SkipLevels(int count) {
    for (int i = 0; i < count; ++i) GameMgr::Get().NextLevel();
    Step();
  }

  static int64_t Diamonds() { return Wallet().at(RewardItemType::Diamond) / kAtomsPerUnit; }
};

}  // namespace plummet
