#pragma once

#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"

// Tweens of a scene object's placement, each owned by the object.
namespace plummet {

enum class Axis { X, Y, Z };

Tween TweenPosition(SceneObject& object, Vec3 end, float seconds);
Tween TweenPosition(SceneObject& object, Axis axis, float end, float seconds);
Tween TweenLocalPosition(SceneObject& object, Vec3 end, float seconds);
Tween TweenLocalPosition(SceneObject& object, Axis axis, float end, float seconds);
Tween TweenLocalScale(SceneObject& object, Vec3 end, float seconds);
// Each angle takes the shorter way round.
Tween TweenLocalEuler(SceneObject& object, Vec3 end, float seconds);

}  // namespace plummet
