#include "framework/app/tweens/target.h"

namespace plummet::tw {
namespace {

template <class T>
Moved Property(Handle<T> target, auto get, auto set) {
  return {[=] { return Vec3(std::invoke(get, *target)); },
          [=](Vec3 value) { std::invoke(set, *target, value); }};
}

Moved Flat(Handle<ui::Widget> widget, Vec2 (ui::Widget::*get)() const, void (ui::Widget::*set)(Vec2)) {
  return {[=] { return Vec3((*widget.*get)(), 0); }, [=](Vec3 value) { (*widget.*set)(Vec2(value)); }};
}

Moved Number(Handle<ui::Widget> widget, float (ui::Widget::*get)() const, void (ui::Widget::*set)(float)) {
  return {[=] { return Vec3((*widget.*get)()); }, [=](Vec3 value) { (*widget.*set)(value.x); }};
}

}  // namespace

Moved Target::Position() const {
  if (widget) return Flat(widget, &ui::Widget::Position, &ui::Widget::SetPosition);
  if (body) return Property(body, &RigidBody::Position, &RigidBody::MovePosition);
  return Property(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}

Moved Target::WorldPosition() const {
  return widget ? Position() : Property(object, &SceneObject::Position, &SceneObject::SetPosition);
}

Moved Target::Scale() const {
  if (widget) return Flat(widget, &ui::Widget::Scale, &ui::Widget::SetScale);
  return Property(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale);
}

Moved Target::Rotation(Axis axis) const {
  if (widget) return Number(widget, &ui::Widget::Rotation, &ui::Widget::SetRotation);
  const int index = static_cast<int>(axis);
  return Property(
      object, [index](SceneObject& turned) { return turned.LocalEuler()[index]; },
      [index](SceneObject& turned, Vec3 value) {
        Vec3 angles = turned.LocalEuler();
        angles[index] = value.x;
        turned.SetLocalEuler(angles);
      });
}

Moved Target::Alpha() const {
  if (widget) return Number(widget, &ui::Widget::Alpha, &ui::Widget::SetAlpha);
  return {[] { return Vec3(0); }, [](Vec3) {}};
}

void Target::Remove() const {
  if (widget) return widget->Dispose();
  (body ? body->Object() : *object).Destroy();
}

TWAction UnlessBody(float duration, Ease ease, TWAction::Build build) {
  return {duration, ease, [=](const Target& target, const TWAction& action) {
            return target.body ? Tween::Wait(target.owner, action.duration) : build(target, action);
          }};
}

}  // namespace plummet::tw
