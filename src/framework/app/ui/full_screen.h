#pragma once

#include "platform/ui/widget.h"

// Widgets that cover the whole UI.
namespace plummet {

// What every layout is drawn for.
inline constexpr Vec2 kDesignSize{1080, 1920};

// Gives the widget the root's size, now and whenever that changes.
void KeepFullScreen(ui::Widget& widget);

// A black sheet on top of the root that swallows touches, fading in to this alpha.
ui::Widget& AddModalLayer(float alpha);
// It is disposed when the fade ends.
void FadeModalLayerAway(ui::Widget& layer);
// The alpha of the darkest one; 0 without any.
float ModalDimming();

}  // namespace plummet
