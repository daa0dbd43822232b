/*
 * Gives the direction and colours of the light in force, picked from the roster that running
 * lights join and leave.
 */
#include "platform/render/sun_light.h"

#include "platform/core/data/record.h"
#include "platform/scene/roster.h"
#include "platform/scene/scene_object.h"

namespace plummet {
namespace {

Sunshine Shine(const SunLight& light, Quat rotation) {
  // The light travels along the object's +z, so the way back to the sun is its turned -z.
  return {rotation * Vec3(0, 0, -1), light.color.ToVec4(), light.ambient.ToVec4()};
}

}  // namespace

Sunshine SunLight::Current() {
  const auto lights = Roster<SunLight>::All();
  if (lights.empty()) return Shine(SunLight(), FromEuler({70, 0, 0}));
  // The roster runs oldest first.
  return Shine(*lights.back(), lights.back()->Object().Rotation());
}

void SunLight::Describe(Record& member) {
  member("color", color);
  member("ambient", ambient);
}

void SunLight::OnEnable() { Roster<SunLight>::Join(*this); }
void SunLight::OnDisable() { Roster<SunLight>::Leave(*this); }

}  // namespace plummet
