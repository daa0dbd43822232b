#pragma once

#include <string>

#include "framework/app/sound/play_limits.h"
#include "framework/app/sound/saved_switch.h"
#include "platform/audio/audio_source.h"

namespace plummet {

// The game's music and sounds, with the player's switches for them. Sound effects are held while the game is
// not running; music and UI sounds play on. A name is a resource path, such as "Audio/007_get_coin", and a
// missing name or clip plays nothing. It lives on the application root's object.
class SAudioManager : public Component {
 public:
  static constexpr char S_PREF_MUSIC_OPEN[] = "S_PREF_MUSIC_OPEN";
  static constexpr char S_PREF_SOUND_OPEN[] = "S_PREF_SOUND_OPEN";

  // Throws before the boot.
  static SAudioManager& instance();

  bool isMusicOpen() const { return musicSwitch_.IsOn(); }
  void isMusicOpen(bool on);
  bool isSoundOpen() const { return soundSwitch_.IsOn(); }
  void isSoundOpen(bool on);

  static const std::string& currentMusicName() { return instance().musicName_; }
  static void PlayMusic(const SharedClip& clip);
  static void PlayMusic(const std::string& name);
  static void StopMusic() { instance().DoStopMusic(); }
  static void MusicPitchTo(float value, float duration);

  static void PlaySound(const SharedClip& clip) { instance().DoPlaySound(clip, kEffect); }
  static void PlaySound(const std::string& name) { PlaySound(Load(name)); }
  static void PlayUISound(const SharedClip& clip) { instance().DoPlaySound(clip, kUi); }
  static void PlayUISound(const std::string& name) { PlayUISound(Load(name)); }
  // A sound item of a UI package.
  static void PlayPackageUISound(const std::string& url);

  // At most `limit` plays at once under the key, which is the name unless given, and one more each
  // `duration`.
  static void PlaySoundLimit(const SharedClip& clip, const std::string& key, float duration, int limit);
  static void PlaySoundLimit(const SharedClip& clip, float duration, int limit);
  static void PlaySoundLimit(const std::string& name, float duration, int limit);
  static void PlayUISoundLimit(const SharedClip& clip, const std::string& key, float duration, int limit);
  static void PlayUISoundLimit(const SharedClip& clip, float duration, int limit);
  static void PlayUISoundLimit(const std::string& name, float duration, int limit);
  static bool AllowPlaySoundLimit(const std::string& key) {
    return instance().DoAllowPlayLimitSound(key, kEffect);
  }
  static bool AllowPlaySoundLimit(const SharedClip& clip) { return clip && AllowPlaySoundLimit(clip->name); }
  static bool AllowPlayUISoundLimit(const std::string& key) {
    return instance().DoAllowPlayLimitSound(key, kUi);
  }
  static bool AllowPlayUISoundLimit(const SharedClip& clip) {
    return clip && AllowPlayUISoundLimit(clip->name);
  }

  // Silence for the length of an advertisement. Both may be called before the boot.
  static void Pause() { SetPaused(true); }
  static void Resume() { SetPaused(false); }

 private:
  enum Channel { kEffect, kUi, kChannels };

  // A straight ramp of the music's pitch.
  struct TweenItem {
    void Step(float dt);

    float curValue = 1;
    float startValue = 1;
    float endValue = 1;
    float duration = 0;
    float passTime = 0;
  };

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  static SharedClip Load(const std::string& name);
  static SharedClip LoadOrReport(const std::string& name, std::string_view report);
  static void SetPaused(bool paused);
  void DoPlayMusic(const SharedClip& clip, const std::string& name);
  void DoStopMusic() { musicPlayer_->Stop(); }
  void DoPlaySound(const SharedClip& clip, Channel channel);
  void DoPlaySoundLimit(const SharedClip& clip, const std::string& key, float duration, int limit,
                        Channel channel);
  bool DoAllowPlayLimitSound(const std::string& key, Channel channel) const {
    return limits_[channel].Allows(key);
  }
  void DoUpdateSound();

  SavedSwitch musicSwitch_{S_PREF_MUSIC_OPEN};
  SavedSwitch soundSwitch_{S_PREF_SOUND_OPEN};
  bool isPaused_ = false;

  Handle<AudioSource> musicPlayer_;
  SharedClip music_;
  std::string musicName_;
  TweenItem _musicPitchTween;

  Handle<AudioSource> players_[kChannels];
  PlayLimits limits_[kChannels];
};

}  // namespace plummet
