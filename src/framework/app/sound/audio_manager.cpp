/*
 * Plays music through one looping source and sounds through one source for each channel, effects
 * and UI. Two pauses meet here: a stopped game pauses the audio listener, which the music and UI
 * sources ignore, while Pause also halts the music and refuses new UI sounds. Static calls reach
 * the component through the handle that OnCreate sets. The music's pitch follows a ramp that
 * OnUpdate advances each frame.
 */
#include "framework/app/sound/audio_manager.h"

#include <cmath>
#include <set>

#include "framework/app/root/player.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/time.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/resources.h"
#include "platform/ui/packages.h"
#include "platform/ui/stage.h"

namespace plummet {
namespace {

constexpr std::string_view kNoMusic = "AudioManager->PlayMusic not found audio:";
constexpr std::string_view kNoSound = "AudioManager->not found audio:";

Handle<SAudioManager>& Current() { return Single<Handle<SAudioManager>>(); }

// The names of the sounds that were found missing.
struct Reported : std::set<std::string> {};

}  // namespace

SAudioManager& SAudioManager::instance() { return *Current(); }

void SAudioManager::OnCreate() {
  Current() = this;
  musicPlayer_ = Object().Add<AudioSource>();
  musicPlayer_->loop = true;
  musicPlayer_->ignoreListenerPause = true;
  for (auto& player : players_) player = Object().Add<AudioSource>();
  players_[kUi]->ignoreListenerPause = true;
}

void SAudioManager::OnStart() {
  SPlayer::listener().OnRunningChange(this, [this] {
    if (isSoundOpen()) AudioListener::SetPaused(!SPlayer::isRunning());
    DoUpdateSound();
  });
  DoUpdateSound();
}

void SAudioManager::OnUpdate() {
  for (PlayLimits& limits : limits_) limits.Update(Time::Delta());
  _musicPitchTween.Step(Time::Delta());
  musicPlayer_->pitch = _musicPitchTween.curValue;
}

void SAudioManager::isMusicOpen(bool on) {
  if (!musicSwitch_.Turn(on)) return;
  // StopMusic keeps music_, so turning the switch on starts the last requested clip, even one
  // asked for while it was off.
  on ? PlayMusic(music_) : StopMusic();
}

void SAudioManager::isSoundOpen(bool on) {
  if (soundSwitch_.Turn(on)) DoUpdateSound();
}

void SAudioManager::DoUpdateSound() { ui::Stage::SetSoundOn(isSoundOpen()); }

SharedClip SAudioManager::Load(const std::string& name) {
  return name.empty() ? nullptr : AudioClip::Load(name);
}

// Once for each name; a sound that cannot be used has been named by its reader already, and is silent.
SharedClip SAudioManager::LoadOrReport(const std::string& name, std::string_view report) {
  SharedClip clip = Load(name);
  // The insert comes last, so only a name with neither a clip nor a .wav file is recorded, and its
  // next failure stays quiet.
  if (!clip && !name.empty() && !Resources::Exists(name + ".wav") && Single<Reported>().insert(name).second)
    LogError(std::string(report) + name);
  return clip;
}

void SAudioManager::PlayMusic(const SharedClip& clip) {
  if (clip) instance().DoPlayMusic(clip, clip->name);
}

void SAudioManager::PlayMusic(const std::string& name) {
  if (const SharedClip clip = LoadOrReport(name, kNoMusic)) instance().DoPlayMusic(clip, name);
}

void SAudioManager::DoPlayMusic(const SharedClip& clip, const std::string& name) {
  music_ = clip;
  musicName_ = name;
  if (!isMusicOpen()) return;
  musicPlayer_->Stop();
  musicPlayer_->clip = clip;
  musicPlayer_->Play();
}

void SAudioManager::MusicPitchTo(float value, float duration) {
  TweenItem& pitch = instance()._musicPitchTween;
  // Starts from the present pitch, so a call in mid-ramp makes no jump; passTime falls back to 0
  // by its default.
  pitch = {.curValue = pitch.curValue, .startValue = pitch.curValue, .endValue = value, .duration = duration};
}

void SAudioManager::TweenItem::Step(float dt) {
  passTime += dt;
  // From 1 to 2 over 4 seconds, the pitch after 1 second is 1.25. A duration of 0 takes the end
  // value at the next step and never divides.
  curValue = passTime < duration ? std::lerp(startValue, endValue, passTime / duration) : endValue;
}

void SAudioManager::DoPlaySound(const SharedClip& clip, Channel channel) {
  // Only UI sounds need the isPaused_ test: their source ignores the listener's pause, which holds
  // effects.
  if (clip && isSoundOpen() && !(channel == kUi && isPaused_)) players_[channel]->PlayOneShot(clip);
}

void SAudioManager::PlayPackageUISound(const std::string& url) {
  const SAudioManager& self = instance();
  if (self.isSoundOpen() && !self.isPaused_ && ui::Packages::SoundPath(url)) ui::Stage::PlaySound(url);
}

void SAudioManager::DoPlaySoundLimit(const SharedClip& clip, const std::string& key, float duration,
                                     int limit, Channel channel) {
  // Tested before Take, so a sound that will not play uses up none of its key's allowance.
  if (!clip || !isSoundOpen() || isPaused_) return;
  // Each channel counts apart: a key at its limit for effects can still be free for UI sounds.
  if (limits_[channel].Take(key, duration, limit)) DoPlaySound(clip, channel);
}

void SAudioManager::PlaySoundLimit(const SharedClip& clip, const std::string& key, float duration,
                                   int limit) {
  instance().DoPlaySoundLimit(clip, key, duration, limit, kEffect);
}

void SAudioManager::PlaySoundLimit(const SharedClip& clip, float duration, int limit) {
  if (clip) PlaySoundLimit(clip, clip->name, duration, limit);
}

void SAudioManager::PlaySoundLimit(const std::string& name, float duration, int limit) {
  // The limit is kept under the name as given, so AllowPlaySoundLimit has to be asked with that
  // same name.
  PlaySoundLimit(LoadOrReport(name, kNoSound), name, duration, limit);
}

void SAudioManager::PlayUISoundLimit(const SharedClip& clip, const std::string& key, float duration,
                                     int limit) {
  instance().DoPlaySoundLimit(clip, key, duration, limit, kUi);
}

void SAudioManager::PlayUISoundLimit(const SharedClip& clip, float duration, int limit) {
  if (clip) PlayUISoundLimit(clip, clip->name, duration, limit);
}

void SAudioManager::PlayUISoundLimit(const std::string& name, float duration, int limit) {
  PlayUISoundLimit(LoadOrReport(name, kNoSound), name, duration, limit);
}

void SAudioManager::SetPaused(bool paused) {
  SAudioManager* self = Current().Get();
  // Pauses do not nest: after two Pause calls one Resume is enough. Before the boot there is no
  // component, and the call is not remembered.
  if (!self || std::exchange(self->isPaused_, paused) == paused) return;
  // The music ignores the listener's pause, so it has to be paused on its own.
  paused ? self->musicPlayer_->Pause() : self->musicPlayer_->Resume();
  AudioListener::SetPaused(paused);
}

}  // namespace plummet
