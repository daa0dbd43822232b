#pragma once

#include <array>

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

  // The window shapes that every screen is laid out for.
  static constexpr std::array<Int2, 3> kWindows{Int2{540, 960}, Int2{540, 1170}, Int2{960, 720}};

  // A line that ends at the very bottom of the window reads as cut off.
  void ExpectClearOfTheBottom(const std::string& path) {
    constexpr float kRoom = 16;  // window pixels
    for (const Int2 window : kWindows) {
      engine->Resize(window);
      Step();
      EXPECT_GE(static_cast<float>(window.y) - Shown(path).ScreenBox().End().y, kRoom)
          << path << " at " << window.x << " x " << window.y;
    }
  }
};

}  // namespace plummet
