/*
 * Builds the ball in play from the chosen skin and keeps the handle to it. InitPlayer clears away
 * the old ball and its place of death, and then turns a clone of the skin from a ball on show into
 * one that plays.
 */
#include "game/ball/ball_manager.h"

#include "game/ball/ball.h"
#include "game/game_manager.h"
#include "game/resource_paths.h"
#include "platform/render/effects/trail_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/templates.h"

namespace plummet {
namespace {

constexpr float kDropHeight = 10;
// After its trail, its fire and the flying pieces: the player must never lose sight of it.
constexpr int kBallQueue = 3100;

const SceneObject& Skin(int id) {
  const auto skins = Templates::LoadAll(ResourseConfig::PlayerUrl);
  // An id outside the list falls back to skin 0: with 5 skins, 4 is kept, while 5 and -1 give 0.
  return *skins.at(id >= 0 && id < std::ssize(skins) ? id : 0);
}

}  // namespace

void PlayerMgr::InitPlayer() {
  GameMgr& game = GameMgr::Get();
  // This comes before _EndMgr, so without a tower the present ball stays.
  if (game.SenenMgr.Blocks.empty()) return;
  _EndMgr();
  SceneObject& ball = Skin(game.DataMgr.GameData().selectballid).Clone();
  ball.SetPosition({0, game.SenenMgr.TopHeight() + kDropHeight, LevelConfig::Current().Rad});
  Material& skin = ball.Get<MeshRenderer>().OwnMaterial();
  skin.renderQueue = kBallQueue;
  skin.onTop = true;
  ball.Get<TrailRenderer>().SetEnabled(true);
  _Player = ball.Get<Player>();
  _Player->_IsUI = false;
  _Player->SetEnabled(true);
}

void PlayerMgr::_EndMgr() {
  if (_Player) _Player->Object().Destroy();
  PlaceOfDeath.reset();
}

void PlayerMgr::SetTouch(bool touch) {
  if (_Player) _Player->TouchDown(touch);
}

Player* PlayerMgr::Ball() const { return _Player.Get(); }

}  // namespace plummet
