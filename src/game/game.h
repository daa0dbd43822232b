#pragma once

#include "framework/game/systems/game_base.h"

namespace plummet {

class GameMgr;

// The main scene's component: it loads the game framework's systems, builds the first attempt and opens the
// HUD over it.
class Game : public GameBase {
 private:
  void _Init() override;
  void _OnStart() override;
  void _Update() override;
  void _OnApplicationPause(bool ispause) override;
  void _OnApplicationQuit() override;

  Handle<GameMgr> _Game;
};

}  // namespace plummet
