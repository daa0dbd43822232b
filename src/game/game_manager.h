#pragma once

#include "game/ball/ball_manager.h"
#include "game/effects/effect_manager.h"
#include "game/levels/level_manager.h"
#include "game/progress/progress_manager.h"
#include "game/sounds.h"
#include "game/tower/scene_manager.h"

namespace plummet {

// The place of the award levels in the order of the managers. Their work is done by the chests.
class AwardMgr : public IMgr {};

// Owns the managers, builds an attempt at a level and tears it down, and holds every way from one attempt to
// the next. Play itself runs in the ball's physics step.
class GameMgr : public IGame {
 public:
  // Until the main scene has started, Find answers null and Get throws.
  static GameMgr* Find();
  static GameMgr& Get();

  void _InitGame() override;
  void _StartGame() override;
  void _EndGame() override;

  // Each of these four ends the attempt, builds the next, refreshes the background, puts the HUD in its ready
  // state and clears GameIng. The caller only closes its own dialog.

  // After a won ordinary level.
  void NextLevel();
  // After the chests. It raises `awardlevel`, so a caller that wants the new count beforehand adds 1 itself.
  void LeaveAwardLevel();
  // The same level again, after which the race may start.
  void RestartLevel();
  // For the debug panel; sets `awardlevel` to match, and saves.
  void JumpToLevel(int level);

  plummet::AwardMgr AwardMgr;
  plummet::SenenMgr SenenMgr;
  plummet::PlayerMgr PlayerMgr;
  plummet::EffectMgr EffectMgr;
  plummet::LevelMgr LevelMgr;
  plummet::DataMgr DataMgr;
  plummet::ResourceMgr ResourceMgr;

  // From the first held physics step of an attempt until the next attempt has been built.
  bool GameIng = false;

 private:
  void Advance();
  void BuildAttempt();
};

}  // namespace plummet
