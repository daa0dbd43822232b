#pragma once

#include "platform/audio/audio_source.h"
#include "platform/audio/sound_device.h"

namespace plummet {

// Every sound in flight. It counts their time by frames, and keeps the device, if any, in step with them.
class Mixer {
 public:
  struct Voice {
    Handle<AudioSource> source;
    SharedClip clip;
    bool isOneShot = false;
    float volumeScale = 1;
    float played = 0;  // seconds of the clip
    std::unique_ptr<SoundDevice::Channel> channel;

    bool Loops() const { return !isOneShot && source->loop; }
    bool IsOver() const { return !Loops() && played >= clip->Length(); }
  };

  void Start(Voice voice);
  void Update(float seconds);
  void OpenLoopback();
  std::vector<float> Hear(float seconds);

  bool listenerPaused = false;
  bool suspended = false;

 private:
  friend class AudioSource;

  SoundDevice* Device();
  bool IsHeld(const Voice& voice) const;

  std::unique_ptr<SoundDevice> device_;
  bool deviceSought_ = false;
  bool loopback_ = false;
  std::vector<Voice> voices_;
};

}  // namespace plummet
