/*
 * Lends out pooled objects for short effects. _InitMgr creates the pools that the other methods
 * draw on, so it has to run first. Coin labels go back after their rise and the dust of a bounce
 * after a wait, while shop dust is left to the caller.
 */
#include "game/effects/effect_manager.h"

#include <algorithm>

#include "framework/game/systems/pool_sys.h"
#include "framework/game/utilities/game_utilities.h"
#include "game/layers.h"
#include "platform/ui/panel.h"
#include "platform/ui/tweens.h"

namespace plummet {
namespace {

// These add nothing to IPool; as distinct types they tell the three pools apart.
class CoinPool : public IPool {};
class DirtPool : public IPool {};
class DirtUIPool : public IPool {};

constexpr char kCoinLabel[] = "ui://7q4c6fbeoild3n";
constexpr char kCoinIcon[] = "ui://7q4c6fbeqbz93j";
constexpr Vec2 kLabelOffset{200, 0};
constexpr float kLabelRise = 200;
constexpr Vec3 kDustOffset{0, -0.3f, 0};
constexpr float kDustSeconds = 2;
constexpr float kUiUnits = 100;

PoolSys& Pools() { return SysManager::GetSys<PoolSys>(); }

}  // namespace

void EffectMgr::_InitMgr() {
  Pools().CreatPool<DirtPool>();
  Pools().CreatPool<DirtUIPool>();
  Pools().CreatPool<CoinPool>();
  _Parent = SysManager::GetSys<GameSys>().GameRoot;
}

void EffectMgr::ShowCoinEffect(ui::Panel& parent, double award, Vec2 pos) {
  auto& label = dynamic_cast<ui::Panel&>(parent.Add(Pools().GetPool<CoinPool>().GetFGobj(kCoinLabel)));
  label.Get("_text").SetText(fmt::format("[img]{}[/img] +{}", kCoinIcon, award));
  label.SetPosition(pos + kLabelOffset);
  // A label that was used before has been faded to 0, so it must be made visible again.
  label.SetAlpha(1);
  ui::TweenFade(label, 0, 0.4f);
  // The fade takes 0.4 seconds and the rise 0.5, so the label has vanished by the time it is
  // recycled.
  ui::TweenMoveY(label, label.Y() - kLabelRise, 0.5f).OnComplete([label = Handle(label)] {
    Pools().GetPool<CoinPool>().RecycleGObj(*label);
  });
}

void EffectMgr::ShowDirt(Vec3 pos, Color /*color*/) {
  const Handle<SceneObject> dust = Pools().GetPool<DirtPool>().GetObj("Game/Effect/Dirt");
  dust->SetParent(_Parent.Get());
  dust->SetPosition(pos + kDustOffset);
  dust->SetLocalScale(Vec3(1));
  // A recycled object can be handed out again, and listing it once keeps _Dirts from growing with
  // every bounce.
  if (std::ranges::count(_Dirts, dust) == 0) _Dirts.push_back(dust);
  GameUtlis::Waits(dust, kDustSeconds, [dust] { Pools().GetPool<DirtPool>().RecycleObj(*dust); });
}

SceneObject& EffectMgr::ShowUIDirt(Vec3 pos, SceneObject* parent) {
  SceneObject& dust = Pools().GetPool<DirtUIPool>().GetObj("Game/Effect/DirtUI");
  dust.layer = kUiLayer;
  dust.SetParent(parent, SceneObject::Keep::LocalPlacement);
  dust.SetLocalPosition(pos + kDustOffset);
  dust.SetLocalScale(Vec3(kUiUnits));
  return dust;
}

void EffectMgr::VisibleDirt() {
  for (const auto& dust : _Dirts) dust->SetActive(false);
}

}  // namespace plummet
