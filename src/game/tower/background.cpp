/*
 * Gives the sky a material of its own, colours it from the current level and switches between the
 * two backdrops. InitView has to come before RefreshView, since it finds the picture and creates
 * the material that RefreshView then only recolours.
 */
#include "game/tower/background.h"

#include "game/levels/level_config.h"
#include "platform/render/material.h"
#include "platform/ui/scene_panel.h"
#include "platform/ui/widgets/picture.h"

namespace plummet {

BGView& BGView::Ins() { return *Single<Handle<BGView>>(); }

void BGView::_Init() { Single<Handle<BGView>>() = this; }

void BGView::InitView() {
  _BG = Object().Get<ui::ScenePanel>().Content().Get<ui::Picture>("_bg");
  _BG->SetMaterial(std::make_shared<Material>("MyShader/BG-Shader"));
  RefreshView();
}

void BGView::RefreshView() {
  Material& sky = *_BG->GetMaterial();
  sky.color = LevelConfig::Current().BGSColor;
  sky.SetColor("_DepthColor", LevelConfig::Current().BGEColor);
}

void BGView::VisibleReward(bool award) {
  Object().Child("Reward").SetActive(award);
  Object().Child("Normal").SetActive(!award);
}

}  // namespace plummet
