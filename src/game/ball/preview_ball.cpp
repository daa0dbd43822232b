/*
 * Keeps the shop's ball bouncing by chained tweens: MoveHeight raises it, MoveDown drops it, and
 * Land leaves dust and calls MoveHeight again.
 */
#include "game/ball/preview_ball.h"

#include "framework/game/utilities/game_utilities.h"
#include "game/effects/squash.h"
#include "game/game_manager.h"
#include "platform/render/effects/trail_renderer.h"

namespace plummet {
namespace {

constexpr float kHalfBounceSeconds = 0.3f;
constexpr float kDustBelowCenter = 80;
constexpr float kDustSeconds = 2;

}  // namespace

void PlayerUI::_Init() { Object().Get<TrailRenderer>().OwnMaterial().color = _TrirderColor; }

void PlayerUI::MoveHeight() {
  Squash(Object(), 0.1f, {{90, 120, 100}, {112, 90, 100}, {90, 112, 100}, {112, 90, 100}, {100, 100, 100}});
  TweenLocalPosition(Object(), Axis::Y, _StartHeight, kHalfBounceSeconds).OnComplete([this] { MoveDown(); });
}

void PlayerUI::MoveDown() {
  TweenLocalPosition(Object(), Axis::Y, _EndHeight, kHalfBounceSeconds)
      .SetEase(Ease::InCubic)
      .OnComplete([this] { Land(); });
}

void PlayerUI::Land() {
  const Vec3 floor(Object().LocalPosition().x, _EndHeight - kDustBelowCenter, 0);
  // The dust goes under the ball's parent, so it does not rise with the ball. It lasts 2 seconds
  // and a bounce 0.6, so up to four can exist at once.
  const Handle<SceneObject> dust = GameMgr::Get().EffectMgr.ShowUIDirt(floor, Object().Parent());
  GameUtlis::Waits(dust, kDustSeconds, [dust] { dust->Destroy(); });
  MoveHeight();
}

void PlayerUI::SetEndHeight(float height) {
  // Height 0 gives a bounce between 228 and 20. Each half bounce reads its height as it starts, so
  // a change waits for the next one.
  _StartHeight = height + 228;
  _EndHeight = height + 20;
}

void PlayerUI::Describe(Record& member) { member("trailColor", _TrirderColor); }

}  // namespace plummet
