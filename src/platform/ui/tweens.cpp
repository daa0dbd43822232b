/*
 * Builds tweens that read and write one widget property through a getter and a setter, with the
 * widget as owner. The public functions differ only in the pair they pass to Animate.
 */
#include "platform/ui/tweens.h"

namespace plummet::ui {
namespace {

// The lambdas use the handle without a check, so they rely on the tween ending with its owner.
template <class T>
Tween Animate(Widget& widget, T (Widget::*get)() const, void (Widget::*set)(T), T end, float seconds) {
  const Handle<Widget> target(widget);
  return Tween::To(
      widget, [=] { return (*target.*get)(); }, [=](T value) { (*target.*set)(value); }, end, seconds);
}

}  // namespace

Tween TweenMove(Widget& widget, Vec2 end, float seconds) {
  return Animate(widget, &Widget::Position, &Widget::SetPosition, end, seconds);
}

Tween TweenMoveX(Widget& widget, float end, float seconds) {
  // SetX leaves y alone, so this can run beside TweenMoveY.
  return Animate(widget, &Widget::X, &Widget::SetX, end, seconds);
}

Tween TweenMoveY(Widget& widget, float end, float seconds) {
  return Animate(widget, &Widget::Y, &Widget::SetY, end, seconds);
}

Tween TweenFade(Widget& widget, float end, float seconds) {
  return Animate(widget, &Widget::Alpha, &Widget::SetAlpha, end, seconds);
}

Tween TweenScale(Widget& widget, Vec2 end, float seconds) {
  // SetScale also has a float overload; naming Vec2 picks the one for both axes.
  return Animate<Vec2>(widget, &Widget::Scale, &Widget::SetScale, end, seconds);
}

Tween TweenRotate(Widget& widget, float end, float seconds) {
  return Animate(widget, &Widget::Rotation, &Widget::SetRotation, end, seconds);
}

Tween TweenResize(Widget& widget, Vec2 end, float seconds) {
  return Animate(widget, &Widget::Size, &Widget::SetSize, end, seconds);
}

}  // namespace plummet::ui
