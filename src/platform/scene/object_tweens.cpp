/*
 * Builds tweens that read and write an object's placement through a pair of member function
 * pointers. Whole moves all three coordinates and Along a single one, while the public functions
 * for position and scale only choose the pair. Angles have a tween of their own, because they wrap
 * round. The closures refer to the object and do not own it.
 */
#include "platform/scene/object_tweens.h"

namespace plummet {
namespace {

struct Property {
  Vec3 (SceneObject::*get)() const;
  void (SceneObject::*set)(Vec3);
};

constexpr Property kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Property kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Property kLocalScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

Tween Whole(SceneObject& object, Property property, Vec3 end, float seconds) {
  return Tween::To<Vec3>(
      object, [&object, property] { return (object.*property.get)(); },
      [&object, property](Vec3 value) { (object.*property.set)(value); }, end, seconds);
}

Tween Along(SceneObject& object, Property property, Axis axis, float end, float seconds) {
  const int index = static_cast<int>(axis);
  // Reads the vector afresh at each step and replaces one number, so tweens on different axes of
  // one object do not undo each other.
  const auto set = [&object, property, index](float value) {
    Vec3 whole = (object.*property.get)();
    whole[index] = value;
    (object.*property.set)(whole);
  };
  return Tween::To<float>(
      object, [&object, property, index] { return (object.*property.get)()[index]; }, set, end, seconds);
}

}  // namespace

Tween TweenPosition(SceneObject& object, Vec3 end, float seconds) {
  return Whole(object, kPosition, end, seconds);
}

Tween TweenPosition(SceneObject& object, Axis axis, float end, float seconds) {
  return Along(object, kPosition, axis, end, seconds);
}

Tween TweenLocalPosition(SceneObject& object, Vec3 end, float seconds) {
  return Whole(object, kLocalPosition, end, seconds);
}

Tween TweenLocalPosition(SceneObject& object, Axis axis, float end, float seconds) {
  return Along(object, kLocalPosition, axis, end, seconds);
}

Tween TweenLocalScale(SceneObject& object, Vec3 end, float seconds) {
  return Whole(object, kLocalScale, end, seconds);
}

Tween TweenLocalEuler(SceneObject& object, Vec3 end, float seconds) {
  return Tween::Custom(object, seconds, [&object, end](bool relative) {
    const Vec3 start = object.LocalEuler();
    Vec3 turn = end;
    // The remainder lies between -180 and 180: from 350 to 10 the turn is 20, not -340. A relative
    // end is already a turn and is kept whole, so 720 makes two full rounds.
    for (int i = 0; i < 3 && !relative; ++i) turn[i] = std::remainder(end[i] - start[i], 360.0f);
    return [&object, start, turn](float share) { object.SetLocalEuler(start + turn * share); };
  });
}

}  // namespace plummet
