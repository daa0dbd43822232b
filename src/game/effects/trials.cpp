/*
 * Breaks an object by sending it Shatters::kShatter, from a timed routine or after a collision,
 * and raises a sound's pitch frame by frame. The collision path weighs the hit, finds the touched
 * collider, and hands that collider's object to the scheduler or messages it at once. The timed
 * path asks about neither force nor cooldown.
 */
#include "game/effects/trials.h"

#include <fmt/core.h>

#include "game/effects/shatters.h"
#include "platform/audio/audio_source.h"
#include "platform/core/data/record.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/shatter/shatter_scheduler.h"

namespace plummet {

Routine ShatterOnCollision::ShatterSoon() {
  co_await Seconds(2);
  Object().Send(Shatters::kShatter, Vec3(1.1f, 0.7f, -0.1f));
  Log("pppppppppppppppppp");
}

void ShatterOnCollision::OnUpdate() { timeSinceInstantiated += Time::Delta(); }

void ShatterOnCollision::OnCollision(const Collision& collision) {
  // An impulse is force multiplied by time, so dividing by the length of the step gives the mean
  // force over it.
  const float force = glm::length(collision.impulse) / Time::kPhysicsStep;
  if (timeSinceInstantiated < cooldownTime || force < requiredForce) return;
  const auto contact = std::ranges::find(collision.contacts, collision.other, &Collision::Contact::other);
  if (contact == collision.contacts.end()) return;
  SceneObject& own = contact->own->Object();
  const Vec3 point = contact->point;
  if (scheduler) return scheduler->AddTask(own, point);
  Log(fmt::format("({}, {}, {})contact.pointcontact.name{}", point.x, point.y, point.z, own.name));
  own.Send(Shatters::kShatter, point);
}

void ShatterOnCollision::Describe(Record& member) {
  member("requiredForce", requiredForce);
  member("cooldownTime", cooldownTime);
}

void AudioTest::OnStart() { Object().Get<AudioSource>().pitch = static_cast<float>(startingPitch); }

void AudioTest::OnUpdate() {
  float& pitch = Object().Get<AudioSource>().pitch;
  // With the defaults the pitch gains 4 / 5 = 0.8 a second, so 4 becomes 8 after five seconds. A
  // pitch of zero or below stays as it is.
  if (pitch > 0)
    pitch += Time::Delta() * static_cast<float>(startingPitch) / static_cast<float>(timeToDecrease);
}

void AudioTest::Describe(Record& member) {
  member("startingPitch", startingPitch);
  member("timeToDecrease", timeToDecrease);
}

}  // namespace plummet
