#pragma once

#include "platform/tween/tween.h"
#include "platform/ui/widget.h"

// Tweens of a widget, each owned by it: KillTweens(widget) stops them all.
namespace plummet::ui {

Tween TweenMove(Widget& widget, Vec2 end, float seconds);
Tween TweenMoveX(Widget& widget, float end, float seconds);
Tween TweenMoveY(Widget& widget, float end, float seconds);
Tween TweenFade(Widget& widget, float end, float seconds);
Tween TweenScale(Widget& widget, Vec2 end, float seconds);
Tween TweenRotate(Widget& widget, float end, float seconds);
Tween TweenResize(Widget& widget, Vec2 end, float seconds);

}  // namespace plummet::ui
