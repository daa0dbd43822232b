#pragma once

#include <optional>

#include "framework/game/systems/game_sys.h"

namespace plummet {

class Player;

// Makes the ball for each attempt and each revive, and hands it the finger.
class PlayerMgr : public IMgr {
 public:
  void _StartMgr() override { InitPlayer(); }
  void _EndMgr() override;

  // A ball in the chosen skin drops on to the tower, in place of any other. Nothing happens without a tower.
  void InitPlayer();
  void Resurrection() { InitPlayer(); }
  void SetTouch(bool touch);

  // Null when there is none, as after it has shattered.
  Player* Ball() const;

  // Where the ball died, until there is a new one.
  std::optional<Vec3> PlaceOfDeath;

 private:
  Handle<Player> _Player;
};

}  // namespace plummet
