#pragma once

#include <string>

#include "framework/game/systems/sys_manager.h"
#include "platform/audio/audio_source.h"

namespace plummet {

// Sounds on scene objects of their own, by their names below "Audio/". It is silent while it is muted and
// while the player has switched sound off.
class AudioSys : public ISys {
 public:
  // The object goes when the sound has ended.
  void PlayAudio(const std::string& name);
  void PlayAudio(const SharedClip& clip);

  // The looping background sound.
  void PlayBGAudio(const std::string& name);
  void CloseAudio();
  void OpenAudio();

  void SetMute(bool mute);

 private:
  bool IsAudible() const;
  void PlayOnce(const std::string& name, const SharedClip& clip);

  Handle<AudioSource> audioSources;
  bool m_Mutes = false;
};

}  // namespace plummet
