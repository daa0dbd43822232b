/*
 * Joins the gameplay to the layers beneath it, which know its components only by a name and its
 * spin only through an interface. WireGame registers the component types, plugs in the spin and
 * sets which physics layers ignore each other.
 */
#include "game/wiring.h"

#include "framework/game/systems/game_sys.h"
#include "game/award/chest.h"
#include "game/award/ground.h"
#include "game/ball/ball.h"
#include "game/ball/preview_ball.h"
#include "game/effects/shatters.h"
#include "game/effects/trials.h"
#include "game/game.h"
#include "game/layers.h"
#include "game/tower/background.h"
#include "game/tower/block.h"
#include "game/tower/fixtures.h"
#include "platform/core/port.h"
#include "platform/physics/physics.h"
#include "platform/scene/templates.h"

namespace plummet {
namespace {

struct TowerSpin : GameRootSpin {
  void AddTo(SceneObject& gameRoot) override { gameRoot.Add<RotateTools>(); }
};

}  // namespace

void WireGame() {
  // The text is the name that a template uses, so renaming a class must leave it as it is unless
  // the templates change too.
  Templates::Register<AudioTest>("AudioTest");
  Templates::Register<BGView>("BGView");
  Templates::Register<Block>("Block");
  Templates::Register<BlockDebris>("BlockDebris");
  Templates::Register<Box>("Box");
  Templates::Register<Game>("Game");
  Templates::Register<Light>("Light");
  Templates::Register<NewBehaviourScript>("NewBehaviourScript");
  Templates::Register<OpenBox>("OpenBox");
  Templates::Register<Pillars>("Pillars");
  Templates::Register<Player>("Player");
  Templates::Register<PlayerUI>("PlayerUI");
  Templates::Register<SenenBG>("SenenBG");
  Templates::Register<ShatterOnCollision>("ShatterOnCollision");
  Templates::Register<Shatters>("Shatters");

  Port<GameRootSpin>::Plug<TowerSpin>();

  // Loose pieces pass through one another and through the ball.
  Physics::Get().SetLayersCollide(kLooseLayer, kLooseLayer, false);
  Physics::Get().SetLayersCollide(kLooseLayer, kBallLayer, false);
}

}  // namespace plummet
