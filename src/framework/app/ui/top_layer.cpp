/*
 * Puts one shared panel on the stage root at the first call of instance() and hands out child
 * panels by name, creating a missing one even when only its order is set.
 */
#include "framework/app/ui/top_layer.h"

#include "framework/app/ui/full_screen.h"
#include "platform/ui/stage.h"

namespace plummet {
namespace {

constexpr int kSortingOrder = 1000;

}  // namespace

STopUILayer& STopUILayer::instance() {
  auto& top = Single<Handle<STopUILayer>>();
  if (!top) {
    top = ui::Stage::Root().Add(ui::Make<STopUILayer>());
    top->name = "UITopLayer";
    top->SetSortingOrder(kSortingOrder);
    KeepFullScreen(*top);
  }
  return *top;
}

ui::Panel& STopUILayer::GetLayer(const std::string& layerName) {
  // Indexing adds an empty handle for a new name, which the next line fills; later requests find
  // it.
  Handle<ui::Panel>& layer = layers_[layerName];
  if (!layer) layer = CreateLayer(layerName);
  return *layer;
}

ui::Panel& STopUILayer::SetLayerOrder(const std::string& layerName, int order) {
  ui::Panel& layer = GetLayer(layerName);
  layer.SetSortingOrder(order);
  return layer;
}

ui::Panel& STopUILayer::CreateLayer(const std::string& layerName) {
  auto& layer = Add(ui::Make<ui::Panel>());
  layer.name = layerName;
  KeepFullScreen(layer);
  return layer;
}

}  // namespace plummet
