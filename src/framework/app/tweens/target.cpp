#include "framework/app/tweens/target.h"

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

namespace plummet::tw {
namespace {

// The angles that actions last turned an object to. Read back from its rotation, an x beyond 90 degrees would
// come out mirrored, with y and z turned half round.
class TurnedAngles : public Component {
 public:
  static TurnedAngles& Of(SceneObject& object) {
    auto* angles = object.Find<TurnedAngles>();
    return angles ? *angles : object.Add<TurnedAngles>();
  }

  Vec3 Get() const { return Object().LocalRotation() == rotation_ ? angles_ : Object().LocalEuler(); }

  void Set(int axis, float degrees) {
    angles_ = Get();
    angles_[axis] = glm::mod(degrees, 360.0f);
    Object().SetLocalEuler(angles_);
    rotation_ = Object().LocalRotation();
  }

 private:
  Vec3 angles_{0};
  std::optional<Quat> rotation_;  // what they gave; anything else means that another hand turned the object
};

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

Turned Target::WorldRotation() const {
  if (widget) {
    return {[widget = widget] { return glm::angleAxis(glm::radians(widget->Rotation()), Vec3(0, 0, 1)); },
            [widget = widget](Quat rotation) { widget->SetRotation(ToEuler(rotation).z); }};
  }
  return {[object = object] { return object->Rotation(); },
          [object = object](Quat rotation) { object->SetRotation(rotation); }};
}

Moved Target::Scale() const {
  if (widget) return Flat(widget, &ui::Widget::Scale, &ui::Widget::SetScale);
  return Property(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale);
}

Moved Target::Rotation(Axis axis) const {
  if (widget) return Number(widget, &ui::Widget::Rotation, &ui::Widget::SetRotation);
  const int index = static_cast<int>(axis);
  return Property(
      object, [index](SceneObject& turned) { return TurnedAngles::Of(turned).Get()[index]; },
      [index](SceneObject& turned, Vec3 value) { TurnedAngles::Of(turned).Set(index, value.x); });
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
