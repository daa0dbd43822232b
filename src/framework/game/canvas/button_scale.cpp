/*
 * Ties the press and release signals of the object's shared listener to scale tweens. Both
 * handlers read the scales and the duration when they run, so a field changed later counts from
 * the next press.
 */
#include "framework/game/canvas/button_scale.h"

#include "framework/game/canvas/event_trigger.h"
#include "platform/core/data/record.h"
#include "platform/scene/object_tweens.h"

namespace plummet {

void ButtonScale::Describe(Record& member) {
  member("pressScale", pressScale);
  member("normalScale", normalScale);
  member("duration", duration);
}

void ButtonScale::_Init() {
  auto& events = EventTriggerListener::Get(Object());
  events.onDown.Connect(this,
                        [this](SceneObject& self, auto) { TweenLocalScale(self, pressScale, duration); });
  events.onUp.Connect(this,
                      [this](SceneObject& self, auto) { TweenLocalScale(self, normalScale, duration); });
}

}  // namespace plummet
