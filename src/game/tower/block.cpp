/*
 * Breaks a ring in a fixed order: pay, cut the piece under the ball, throw everything out, push
 * with a blast, and remove the ring after a short wait. The cut comes before the throw because its
 * ray needs the piece's collider and layer as they were, and because the halves are then thrown
 * like the other pieces.
 */
#include "game/tower/block.h"

#include "framework/game/utilities/game_utilities.h"
#include "game/effects/shatters.h"
#include "game/game_manager.h"
#include "game/layers.h"
#include "game/needs.h"
#include "game/rewards/formulas.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object_tweens.h"
#include "services/wallet/reward_presenter.h"

namespace plummet {
namespace {

constexpr Vec3 kDown{0, -1, 0};
constexpr Vec3 kLeft{-1, 0, 0};
constexpr float kThrowSideways = 30;
constexpr Vec3 kThrowUp{0, 5, 0};
constexpr int kTumbles = 10;
constexpr float kBoomDepth = 100;
constexpr float kBoomForce = 200;
constexpr float kBoomRadius = 1000;
constexpr float kSecondsToVanish = 0.5f;

void Throw(SceneObject& piece, bool left) {
  // RayCastTarget leaves this layer out, so a flying piece cannot hide the next ring from the
  // ball.
  piece.layer = kLooseLayer;
  auto& body = piece.Get<RigidBody>();
  // A kinematic body ignores impulses, so this has to come before the push.
  body.isKinematic = false;
  body.AddImpulse((left ? kLeft : -kLeft) * kThrowSideways + kThrowUp);
  TweenLocalEuler(piece, Vec3(static_cast<float>(GameUtlis::RandomAmount(100))), 1).SetLoops(kTumbles);
  piece.Get<Collider>().SetEnabled(false);
  piece.Get<BlockDebris>()._IsDestory = true;
}

}  // namespace

BlockDebris* Block::RayCastTarget(Vec3 start) {
  // The inner bits name the two layers to skip and ~ turns them into all the others; layers 3 and
  // 5 would give 8 | 32 = 40 before the turn.
  const auto hit = Physics::Raycast({start, kDown}, {.layerMask = ~(1u << kBallLayer | 1u << kLooseLayer)});
  return hit ? hit->collider->Object().Find<BlockDebris>() : nullptr;
}

void Block::InitConfig(const std::vector<int>& config) {
  const auto pieces = Object().FindAll<BlockDebris>();
  for (size_t i = 0; i < pieces.size(); ++i) {
    // The pattern {1, 0} on three pieces gives white, black, white.
    pieces[i]->DebrisEnum(i < config.size() && config[i] == 0 ? DebrisEnum::Black : DebrisEnum::White);
  }
}

void Block::SetCovered(bool covered) {
  // A repeated call ends here, which spares the walk over all the renderers.
  if (std::exchange(covered_, covered) == covered) return;
  for (MeshRenderer* piece : Object().FindAll<MeshRenderer>()) piece->covered = covered;
}

void Block::Broken(Vec3 target) {
  if (std::exchange(_IsBroken, true)) return;
  if (!GameMgr::Get().DataMgr.IsAwardLevel()) PayGold();
  Slice(target);
  BrokenOther(target);
  Boom(target);
  GameUtlis::Waits(this, kSecondsToVanish, [this] { DestorySelf(); });
}

void Block::PayGold() const {
  const int64_t gold = ExcelContrl::Ins().GetNormalGold();
  // Without a HUD only the flying coins are left out; the gold is still paid.
  if (ui::Panel* hud = Ask<GameHud>().ViewComponent()) {
    GameMgr::Get().EffectMgr.ShowCoinEffect(*hud, static_cast<double>(gold),
                                            GameUtlis::WorldToUI(Position()));
  }
  RewardPresenter::Instance().Add(RewardItemType::Gold, gold);
}

// The piece under the ball is cut in two along the ball's way.
void Block::Slice(Vec3 target) {
  const BlockDebris* hit = RayCastTarget(target);
  // The hit gives only a name, which is looked up among this ring's own pieces. When nothing is
  // found the ring is thrown out uncut.
  SceneObject* piece = hit ? Object().FindChild(hit->Object().name) : nullptr;
  if (!piece) return;
  piece->Send(Shatters::kSplit, std::vector{Plane::Through(target, kLeft)});
  for (SceneObject* child : Object().Children()) {
    if (child->name == Shatters::kShardName) child->SetLocalEuler(Shatters::kLyingFlat);
  }
}

void Block::BrokenOther(Vec3 target) {
  bool firstHalf = true;
  for (SceneObject* piece : Object().Children()) {
    const bool isHalf = piece->name == Shatters::kShardName;
    // The halves come from one piece, so they go by order: the first to the left, the second to
    // the right. A whole piece goes to its own side; with the ball at x = 0, one at -1 flies left.
    Throw(*piece, isHalf ? std::exchange(firstHalf, false) : target.x > piece->Position().x);
  }
}

void Block::Boom(Vec3 target) {
  // The centre lies well below the ball, so bodies near the ball's height are driven upwards.
  const Vec3 center = target + kDown * kBoomDepth;
  for (const Collider* collider : Physics::OverlapSphere(center, kBoomRadius)) {
    auto* body = collider->Object().Find<RigidBody>();
    if (body && collider->Object().tag != "Ground") body->AddExplosionForce(kBoomForce, center, kBoomRadius);
  }
}

}  // namespace plummet
