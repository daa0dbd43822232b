/*
 * Plays short sounds on throwaway sources and background music on a looping source that is
 * remembered. Starting either needs both the sound setting on and this system not muted.
 */
#include "framework/game/systems/audio_sys.h"

#include "framework/app/sound/audio_manager.h"
#include "framework/game/utilities/game_utilities.h"

namespace plummet {
namespace {

bool IsSoundOn() { return SAudioManager::instance().isSoundOpen(); }

SharedClip ClipNamed(const std::string& name) { return AudioClip::Load("Audio/" + name); }

AudioSource& MakeSource(const std::string& name, const SharedClip& clip) {
  auto& source = SceneObject::Create("Audio:" + name).Add<AudioSource>();
  source.clip = clip;
  return source;
}

}  // namespace

bool AudioSys::IsAudible() const { return !m_Mutes && IsSoundOn(); }

void AudioSys::PlayAudio(const std::string& name) { PlayOnce(name, ClipNamed(name)); }

void AudioSys::PlayAudio(const SharedClip& clip) {
  if (clip) PlayOnce(clip->name, clip);
}

void AudioSys::PlayOnce(const std::string& name, const SharedClip& clip) {
  if (!IsAudible()) return;
  AudioSource& source = MakeSource(name, clip);
  source.Play();
  // The source serves one sound, so its object goes once the clip's length has passed; without a
  // clip the wait is 0.
  GameUtlis::Waits(source, clip ? clip->Length() : 0, [&source] { source.Object().Destroy(); });
}

void AudioSys::PlayBGAudio(const std::string& name) {
  if (!IsAudible()) return;
  audioSources = MakeSource(name, ClipNamed(name));
  audioSources->loop = true;
  audioSources->Play();
}

void AudioSys::CloseAudio() {
  if (audioSources) audioSources->Pause();
}

void AudioSys::OpenAudio() {
  // The mute flag isn't checked here: SetMute has cleared it before it calls this.
  if (audioSources && IsSoundOn()) audioSources->Play();
}

void AudioSys::SetMute(bool mute) {
  m_Mutes = mute;
  // This pauses or resumes the music alone; short sounds already playing run to their end.
  mute ? CloseAudio() : OpenAudio();
}

}  // namespace plummet
