/*
 * Starts, holds and ends the voices that the shared Mixer keeps for this source. The source itself
 * stores only its settings and a paused flag, which the mixer reads on each update, so Pause and
 * Resume need just an update of zero seconds.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/mixer.h"
#include "platform/core/data/record.h"
#include "platform/core/scope.h"

namespace plummet {

void AudioSource::Play() {
  if (!clip || !IsRunning()) return;
  auto& voices = Single<Mixer>().voices_;
  const auto isOwnClip = [&](const Mixer::Voice& voice) {
    return voice.source.Get() == this && !voice.isOneShot;
  };
  const auto current = std::ranges::find_if(voices, isOwnClip);
  // Only the same clip is resumed. After a change of clip the old voice is dropped and the new one
  // starts from the beginning, while one-shots play on.
  if (paused_ && current != voices.end() && current->clip == clip) return Resume();
  std::erase_if(voices, isOwnClip);
  paused_ = false;
  Single<Mixer>().Start({.source = this, .clip = clip});
}

void AudioSource::PlayOneShot(const SharedClip& shot, float volumeScale) {
  if (!shot || !IsRunning()) return;
  Single<Mixer>().Start({.source = this, .clip = shot, .isOneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Stop() {
  paused_ = false;
  // Stopping must not create a mixer that nothing has used yet.
  if (Mixer* mixer = SingleIfMade<Mixer>()) {
    std::erase_if(mixer->voices_,
                  [&](const Mixer::Voice& voice) { return voice.source.Identity() == Identity(); });
  }
}

void AudioSource::Pause() {
  paused_ = true;
  Single<Mixer>().Update(0);
}

void AudioSource::Resume() {
  paused_ = false;
  Single<Mixer>().Update(0);
}

bool AudioSource::IsPlaying() const {
  return !paused_ && std::ranges::any_of(Single<Mixer>().voices_, [&](const Mixer::Voice& voice) {
    return voice.source.Get() == this && !voice.IsOver();
  });
}

void AudioSource::Describe(Record& member) {
  std::string path;
  member("clip", path);
  // An empty path leaves the clip as it was.
  if (!path.empty()) clip = AudioClip::Load(path);
  member("volume", volume);
  member("pitch", pitch);
  member("loop", loop);
  member("playOnEnable", playOnEnable);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

}  // namespace plummet
