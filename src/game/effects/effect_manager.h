#pragma once

#include <vector>

#include "framework/game/systems/game_sys.h"
#include "platform/core/numbers/color.h"

namespace plummet {

namespace ui {
class Panel;
}

// Shows the small pooled effects: the dust of a bounce and the label of a broken block's gold.
class EffectMgr : public IMgr {
 public:
  void _InitMgr() override;

  // `pos` is in the parent's coordinates.
  void ShowCoinEffect(ui::Panel& parent, double award, Vec2 pos);
  void ShowDirt(Vec3 pos, Color color);
  // For the shop; the caller destroys it.
  SceneObject& ShowUIDirt(Vec3 pos, SceneObject* parent);
  // Hides all dust.
  void VisibleDirt();

 private:
  Handle<SceneObject> _Parent;
  std::vector<Handle<SceneObject>> _Dirts;
};

}  // namespace plummet
