#include "framework/app/ui/full_screen.h"

#include "platform/ui/stage.h"
#include "platform/ui/tweens.h"
#include "platform/ui/widgets/shape.h"

namespace plummet {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr char kLayerName[] = "DialogModalLayer";

}  // namespace

void KeepFullScreen(ui::Widget& widget) {
  widget.SetSize(ui::Stage::Root().Size());
  widget.Follow(ui::Stage::Root(), ui::Relation::Size);
}

ui::Widget& AddModalLayer(float alpha) {
  auto& layer = ui::Stage::Root().Add(ui::Make<ui::Shape>());
  layer.name = kLayerName;
  layer.color = kBlack;
  KeepFullScreen(layer);
  layer.SetAlpha(0);
  ui::TweenFade(layer, alpha, kFadeSeconds);
  return layer;
}

void FadeModalLayerAway(ui::Widget& layer) {
  ui::TweenFade(layer, 0, kFadeSeconds).OnComplete([&layer] { layer.Dispose(); });
}

float ModalDimming() {
  float darkest = 0;
  for (const ui::Widget* layer : ui::Stage::Root().Children()) {
    if (layer->name == kLayerName) darkest = std::max(darkest, layer->Alpha());
  }
  return darkest;
}

}  // namespace plummet
