#pragma once

#include <string>
#include <vector>

#include "game/ball/ball.h"
#include "game/game_manager.h"
#include "game/rewards/formulas.h"
#include "play/play.h"

namespace plummet {

// The game with its HUD, but with a notebook in place of the dialogs, the wheel, the race and the rating
// prompt.
class Gameplay : public Play {
 protected:
  // In a square tower that stands still, these patterns put a white and a black piece under the ball.
  static constexpr Segment White(int layers) { return {1, 0, layers}; }
  static constexpr Segment Black(int layers) { return {1, 3, layers}; }

  // Launches at a level, and lets the ball land.
  void LaunchAt(int level);
  // The same for a level 1 without spin or twist, from the bottom up.
  void LaunchTower(const std::vector<Segment>& segments);
  void WriteLevel(const std::string& name, const std::vector<Segment>& segments,
                  const std::string& patch = "{}");
  void HoldUntil(const std::function<bool()>& done);
  void HoldFor(int frames);

  static GameMgr& Game() { return GameMgr::Get(); }
  static Player& Ball() { return *Handle<Player>(Game().PlayerMgr.Ball()); }
  static bool IsDead() { return Game().PlayerMgr.PlaceOfDeath.has_value(); }
  static float Gauge() { return Game().DataMgr.MainData().fireprcent; }
  static std::vector<SceneObject*> Named(const std::string& name, const SceneObject& root);

  // What the gameplay has asked of the screens since this was last taken.
  static std::vector<std::string> TakeAsked();
  // As the player does who claims a chest's reward.
  static void CloseChestReward();
};

}  // namespace plummet
