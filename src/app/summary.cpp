/*
 * Gathers a JSON snapshot from the scenes, the dialogs, the wallet and, once there is a game, the
 * attempt in play. It may be asked for before the game has booted, so parts that do not exist yet
 * are reported as empty or zero and are not created by the asking.
 */
#include "app/summary.h"

#include <nlohmann/json.hpp>

#include "framework/app/dialogs/dialog_manager.h"
#include "framework/app/root/player.h"
#include "framework/game/views/view_sys.h"
#include "game/award/chest.h"
#include "game/ball/ball.h"
#include "game/game_manager.h"
#include "game/tower/block_piece.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/stage.h"
#include "services/wallet/reward_presenter.h"

namespace plummet {
namespace {

// Boot opens a scene as its last step, so an empty name means that it has not got that far.
bool HasBooted() { return !Scenes::Current().empty(); }

Json Wallet() {
  Json wallet;
  for (const auto& [type, name] : EnumNames(RewardItemType{})) {
    // Every kind of reward is listed even before the boot, with 0, and the presenter is not
    // touched until then.
    wallet[std::string(name)] = HasBooted() ? RewardPresenter::Instance().GetAtomCount(type) : 0;
  }
  return wallet;
}

Json Live() {
  return {{"objects", World::Get().CountObjects()},
          {"uiObjects", ui::Stage::CountWidgets()},
          {"tweens", CountTweens()},
          {"routines", CountRoutines()}};
}

Json Under(const SenenMgr& tower) {
  // JSON null when there is no piece under the ball.
  const BlockDebris* piece = tower.PieceUnderBall();
  return piece ? Json(piece->IsWhite() ? "white" : "black") : Json();
}

Json Ball(const PlayerMgr& balls) {
  if (const Player* ball = balls.Ball())
    return {{"y", ball->Position().y}, {"dead", ball->IsDie}, {"power", ball->IsPower()}};
  // Once the ball is gone, the place of its death still gives a height. With neither, the answer
  // is null.
  if (balls.PlaceOfDeath) return {{"y", balls.PlaceOfDeath->y}, {"dead", true}, {"power", false}};
  return {};
}

Json Chests(const SenenMgr& scene) {
  Json chests = Json::array();
  for (const Box* chest : scene.ClosedChests()) {
    // Positions are given in the main camera's screen pixels, not in world units.
    const Vec3 pixel = Camera::Main()->WorldToScreen(chest->Object().Position());
    chests.push_back({{"x", pixel.x}, {"y", pixel.y}});
  }
  return chests;
}

Json Attempt(GameMgr& game) {
  return {{"level", game.DataMgr.GameData().level},
          {"blocks", game.SenenMgr.Blocks.size()},
          {"under", Under(game.SenenMgr)},
          {"ball", Ball(game.PlayerMgr)},
          {"gauge", game.DataMgr.MainData().fireprcent},
          {"chests", Chests(game.SenenMgr)}};
}

}  // namespace

Json Summary() {
  Json summary{
      {"scene", Scenes::Current()},
      {"running", SPlayer::isRunning()},
      {"dialogs", SingleIfMade<SDialogManager>() ? Json(SDialogManager::OpenNames()) : Json::array()},
      {"views", SysManager::GetSys<UIViewSys>().OpenNames()},
      {"wallet", Wallet()},
      {"live", Live()}};
  // The attempt's keys join the top level of the summary, and are absent while there is no
  // GameMgr.
  if (GameMgr* game = GameMgr::Find()) summary.update(Attempt(*game));
  return summary;
}

}  // namespace plummet
