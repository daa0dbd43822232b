/*
 * Dims what lies behind a view, and at closing disposes component and dimming layer, each only if
 * it still exists.
 */
#include "framework/game/views/view.h"

#include "framework/app/ui/full_screen.h"

namespace plummet {
namespace {

constexpr float kDimmedAlpha = 0.7f;

}  // namespace

void IFView::_Close() {
  if (ViewComponent) ViewComponent->Dispose();
  if (modalLayer) modalLayer->Dispose();
}

void IFView::ShowModelLayer() {
  if (!modalLayer) modalLayer = AddModalLayer(kDimmedAlpha);
}

}  // namespace plummet
