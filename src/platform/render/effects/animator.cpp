/*
 * Moves an object and its children through key frames. Play picks a clip and resets the clock, and
 * OnUpdate advances it for as long as playing_ holds a name. Advance applies every track at the
 * new time. A clip that does not loop clears playing_ at its end, and the objects keep the pose
 * they were last given.
 */
#include "platform/render/effects/animator.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

#include "platform/core/data/record.h"
#include "platform/core/time.h"

namespace plummet {
namespace {

float TimeOf(const Vec4& key) { return key[0]; }
Vec3 ValueOf(const Vec4& key) { return {key[1], key[2], key[3]}; }

}  // namespace

void Animator::Track::Describe(Record& member) {
  member("path", path);
  member("position", position);
  member("euler", euler);
  member("scale", scale);
  member("active", active);
  std::string name = "InOutSine";
  member("ease", name);
  const auto named = EaseNamed(name);
  if (!named) throw std::runtime_error("No such ease: " + name);
  ease = *named;
}

// Needs at least one key, which Apply checks, and keys in order of time. Before the first key and
// after the last, the value holds. The next key is strictly later than `time`, so the division is
// never by zero: with keys at 1 and 3, time 1.5 eases 0.25.
Vec3 Animator::Track::ValueAt(const Keys& keys, float time) const {
  const auto next = std::ranges::find_if(keys, [&](const Vec4& key) { return TimeOf(key) > time; });
  if (next == keys.begin()) return ValueOf(keys.front());
  if (next == keys.end()) return ValueOf(keys.back());
  const Vec4 from = *(next - 1), to = *next;
  return glm::mix(ValueOf(from), ValueOf(to),
                  Eased(ease, (time - TimeOf(from)) / (TimeOf(to) - TimeOf(from))));
}

void Animator::Track::Apply(SceneObject& root, float time) const {
  SceneObject& object = path.empty() ? root : root.Child(path);
  if (!position.empty()) object.SetLocalPosition(ValueAt(position, time));
  if (!euler.empty()) object.SetLocalEuler(ValueAt(euler, time));
  if (!scale.empty()) object.SetLocalScale(ValueAt(scale, time));
  // The end is excluded: with 1 and 2, the object is on at 1 and off at 2.
  if (active) object.SetActive(time >= active->x && time < active->y);
}

void Animator::Clip::Describe(Record& member) {
  member("tracks", tracks);
  member("loop", loop);
}

float Animator::Clip::Length() const {
  float length = 0;
  for (const Track& track : tracks) {
    for (const Keys* keys : {&track.position, &track.euler, &track.scale}) {
      // Relies on the last key being the latest.
      if (!keys->empty()) length = std::max(length, TimeOf(keys->back()));
    }
    if (track.active) length = std::max(length, track.active->y);
  }
  return length;
}

std::vector<std::string> Animator::ClipNames() const {
  std::vector<std::string> names;
  for (const auto& [name, clip] : clips_) names.push_back(name);
  return names;
}

void Animator::Play(const std::string& name) {
  if (!clips_.contains(name)) throw std::runtime_error(Object().name + " has no clip " + name);
  playing_ = name;
  time_ = 0;
  // Shows the first frame now instead of at the next update.
  Advance(0);
}

void Animator::Advance(float seconds) {
  const Clip& clip = clips_.at(*playing_);
  const float length = clip.Length();
  time_ += seconds;
  // Keeps the overshoot, so a loop of 2 seconds at 2.1 goes on from 0.1. A clip of no length is
  // left out, as fmod by zero gives no number; it ends at once, even if it loops.
  if (clip.loop && length > 0) time_ = std::fmod(time_, length);
  if (time_ >= length) playing_.reset();
  // Tracks are applied after the end too, so a late frame still lands on the last keys.
  for (const Track& track : clip.tracks) track.Apply(Object(), time_);
}

void Animator::Describe(Record& member) {
  member("clips", clips_);
  member("play", first_);
}

void Animator::OnEnable() {
  if (!first_.empty()) Play(first_);
}

void Animator::OnUpdate() {
  if (playing_) Advance(Time::Delta());
}

}  // namespace plummet
