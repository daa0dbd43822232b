#pragma once

#include "framework/game/systems/game_base.h"

namespace plummet {

namespace ui {
class Picture;
}

// The sky behind the tower, in the level's colours. Its object has the sky's panel, and the children "Normal"
// and "Reward" with the backdrops of the two kinds of level.
class BGView : public GameBase {
 public:
  // Throws outside the main scene.
  static BGView& Ins();

  void InitView();
  void RefreshView();
  void VisibleReward(bool award);
  // The sky stays the same all the way down.
  void RefrshColor() {}

 private:
  void _Init() override;

  Handle<ui::Picture> _BG;
};

}  // namespace plummet
