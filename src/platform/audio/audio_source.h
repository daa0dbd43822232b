#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace plummet {

// Plays its clip, and any number of one-shots over it. All of them follow its settings from frame to frame
// and end when it stops running. Sounds have no place in the world.
class AudioSource : public Component {
 public:
  // Carries on after Pause; otherwise from the start. Nothing without a clip.
  void Play();
  // Nothing for an empty clip.
  void PlayOneShot(const SharedClip& shot, float volumeScale = 1);
  void Stop();
  void Pause();
  void Resume();
  bool IsPaused() const { return paused_; }
  // By frame time, so the answer is the same with or without a device.
  bool IsPlaying() const;

  void Describe(Record& member) override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  SharedClip clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnEnable = false;
  bool ignoreListenerPause = false;

 private:
  bool paused_ = false;
};

}  // namespace plummet
