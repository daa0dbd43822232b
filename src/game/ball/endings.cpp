#include "framework/app/root/player.h"
#include "framework/app/sound/audio_manager.h"
#include "framework/game/utilities/game_utilities.h"
#include "game/ball/ball.h"
#include "game/effects/shatters.h"
#include "game/game_manager.h"
#include "game/needs.h"
#include "game/rewards/formulas.h"
#include "game/track_level.h"
#include "platform/render/mesh_renderer.h"

// The two ways in which the ball ends an attempt. An opening dialog pauses the game, and each of them sets it
// running again so that the scene plays on behind.
namespace plummet {
namespace {

constexpr float kWinCameraHeight = 16;
constexpr float kCelebrationSeconds = 2;

void OfferLevelReward() {
  GameMgr& game = GameMgr::Get();
  game.DataMgr.IsAwardIng = false;
  Ask<ResultDialogs>().OpenLevelReward(ExcelContrl::Ins().GetMultipleData(game.DataMgr.GameData().level));
  SAudioManager::PlayUISound(game.ResourceMgr.Wheel);
  SPlayer::isRunning(true);
}

}  // namespace

void Player::GameOver() {
  GameMgr& game = GameMgr::Get();
  _IsGameOver = true;
  game.DataMgr.IsStartGame = false;
  game.SenenMgr.Win();
  SAudioManager::PlayUISound(game.DataMgr.IsAwardLevel() ? game.ResourceMgr.AwardPass : game.ResourceMgr.Win);
  MoveCamera(kWinCameraHeight, 0.5f);
  TrackLevel(TrackConfig::stage_finish);
  // Its flames burn on until it reaches the ground.
  _Power = false;
  EmptyGauge();
  ResetUp();
  ShowAwardLevel();
}

void Player::ShowAwardLevel() {
  GameMgr& game = GameMgr::Get();
  GameHud& hud = Ask<GameHud>();
  hud.HideEffect();
  if (!game.DataMgr.IsAwardLevel()) {
    game.DataMgr.IsAwardIng = true;
    GameUtlis::Waits(kCelebrationSeconds, OfferLevelReward);
    return;
  }
  game.SenenMgr.ShowAwardSenen();
  Object().Destroy();
  hud.EndUI();
  hud.HideView();
  Ask<ResultDialogs>().OpenChestChoice();
  TrackLevel(TrackConfig::reward_box_show);
  SPlayer::isRunning(true);
}

void Player::Die() {
  GameMgr& game = GameMgr::Get();
  FrameTopBlock(0.3f, Ease::Linear);
  TrackLevel(TrackConfig::level_fail);
  IsDie = true;
  game.PlayerMgr.PlaceOfDeath = Position();
  SAudioManager::PlayUISound(game.ResourceMgr.Fail);
  Ask<GameHud>().HideEffect();
  EmptyGauge();

  if (std::ssize(game.SenenMgr.Blocks) < game.SenenMgr.BlockCount() / 2) {
    Ask<ResultDialogs>().OpenReviveOffer();
  } else {
    Ask<ResultDialogs>().OpenScore();
  }
  SPlayer::isRunning(true);
  // Its shards may fall behind the tower.
  Object().Get<MeshRenderer>().OwnMaterial().onTop = false;
  Object().Send(Shatters::kShatter, Position());
}

}  // namespace plummet
