/*
 * Dresses a piece by its kind, pops it when hit and removes it once it has been thrown out and
 * leaves the view.
 */
#include "game/tower/block_piece.h"

#include "game/effects/squash.h"
#include "game/levels/level_config.h"
#include "platform/render/mesh_renderer.h"

namespace plummet {

void BlockDebris::DebrisEnum(plummet::DebrisEnum kind) {
  _DebrisEnum = kind;
  auto& renderer = Object().Get<MeshRenderer>();
  if (!IsWhite()) return renderer.SetSharedMaterial(Material::Load("Material/Black"));
  // The colours are written into the piece's own material; in a shared one they would show on
  // other pieces too.
  Material& material = renderer.OwnMaterial();
  material.color = LevelConfig::Current().Color;
  material.SetColor("_DepthColor", LevelConfig::Current().DepthColor);
}

void BlockDebris::ChangeScale() {
  // Stopping the old pop and resetting the size lets quick hits start from 1 and not from a
  // half-swollen piece.
  _Tweener.Kill();
  Object().SetLocalScale(Vec3(1));
  _Tweener = Squash(Object(), 0.1f, {Vec3(1.3f), Vec3(1)});
}

void BlockDebris::OnBecameInvisible() {
  if (_IsDestory) Object().Destroy();
}

}  // namespace plummet
