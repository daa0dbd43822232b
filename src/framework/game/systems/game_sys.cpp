/*
 * Creates the root object for the levels, sets the UI's design size, and passes updates on once a
 * game exists.
 */
#include "framework/game/systems/game_sys.h"

#include "framework/app/ui/full_screen.h"
#include "platform/core/port.h"
#include "platform/ui/stage.h"

namespace plummet {

void GameSys::_InitSys() {
  GameRoot = SceneObject::Create("GameRoot");
  if (auto* spin = Port<GameRootSpin>::Find()) spin->AddTo(*GameRoot);
  ui::Stage::SetDesignSize(kDesignSize);
}

void GameSys::UpdateGame() {
  if (game_) game_->_UpdateGame();
}

}  // namespace plummet
