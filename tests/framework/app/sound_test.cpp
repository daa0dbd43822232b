/*
 * Checks sounds, music and vibrations through a journal of what the platform was asked to play.
 * Taking entries from the journal also empties it, so each check counts only what came since the
 * last one. The tests cover the limits on repeated plays, the switches the player can turn off,
 * the pausing of the listener and the lifetime of a sound's scene object. The last one starts the
 * game anew for each platform.
 */
#include "framework/app/sound/audio_manager.h"
#include "framework/app/sound/vibration_manager.h"
#include "framework/game/systems/audio_sys.h"
#include "platform/audio/audio_listener.h"
#include "platform/scene/world.h"
#include "support/root_test.h"

namespace plummet {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char kCoin[] = "Audio/007_get_coin";

class Sounds : public RootTest {
 protected:
  // Asks for five plays where three are allowed within 0.1 seconds, and tells how many sounded.
  size_t Burst() {
    for (int i = 0; i < 5; ++i) SAudioManager::PlayUISoundLimit(kCoin, 0.1f, 3);
    return TakeSounds().size();
  }

  std::vector<int> TakeVibrations() {
    std::vector<int> lengths;
    for (const auto& entry : TakeEvents(Journal::Entry::Kind::Vibrate)) lengths.push_back(entry.ms);
    return lengths;
  }
};

// The silent burst must not use up the limit, so the next one still gets its three. Interface
// sounds and other sounds are counted apart. After 0.15 seconds only one play has been given back,
// not all three.
TEST_F(Sounds, ALimitGivesBackOnePlayAtATimeAndCountsOnlyWhatSounded) {
  SAudioManager::instance().isSoundOpen(false);
  EXPECT_EQ(Burst(), 0);
  SAudioManager::instance().isSoundOpen(true);
  EXPECT_EQ(Burst(), 3);
  EXPECT_FALSE(SAudioManager::AllowPlayUISoundLimit(kCoin));
  EXPECT_TRUE(SAudioManager::AllowPlaySoundLimit(kCoin));
  Run(0.15);
  EXPECT_EQ(Burst(), 1);
}

TEST_F(Sounds, TheSwitchesSurviveAKill) {
  SAudioManager::instance().isSoundOpen(false);
  SVibrationManager::instance().isVibrationOpen(false);
  KillAndRestart();
  // The systems belong to the run that was killed, so they are set up again before AudioSys is
  // asked for.
  SysManager::InitSys();
  SAudioManager::PlayUISound(kCoin);
  SAudioManager::PlaySound(kCoin);
  SysManager::GetSys<AudioSys>().PlayAudio("007_get_coin");
  SVibrationManager::ShortVibrate();
  EXPECT_THAT(TakeSounds(), IsEmpty());
  EXPECT_THAT(TakeVibrations(), IsEmpty());
  EXPECT_TRUE(SAudioManager::instance().isMusicOpen());
  // The default of -1 tells a stored 0 from a missing entry.
  EXPECT_EQ(Preferences::GetInt("S_PREF_SOUND_OPEN", -1), 0);
}

// Music asked for while the switch is off is remembered. The unknown clip is reported and does not
// replace it, so turning the switch on starts one piece.
TEST_F(Sounds, MusicAskedForWhileOffStartsWithItsSwitch) {
  SAudioManager::instance().isMusicOpen(false);
  SAudioManager::PlayMusic(kCoin);
  SAudioManager::PlayMusic("Audio/nothing");
  EXPECT_THAT(TakeErrors(), ElementsAre("AudioManager->PlayMusic not found audio:Audio/nothing"));
  EXPECT_THAT(TakeSounds(), IsEmpty());
  SAudioManager::instance().isMusicOpen(true);
  EXPECT_THAT(TakeSounds(), SizeIs(1));

  const AudioSource& music = SAudioManager::instance().Object().Get<AudioSource>();
  SAudioManager::MusicPitchTo(2, 1);
  Run(0.5);
  // Halfway through the one second, the pitch lies midway between 1 and 2.
  EXPECT_NEAR(music.pitch, 1.5, 0.01);
}

TEST_F(Sounds, TheListenerPausesWithTheGameAndForAnAdvertisement) {
  Step();
  SPlayer::isRunning(false);
  EXPECT_TRUE(AudioListener::IsPaused());
  // Interface sounds are still heard while the game stands still, though the listener is paused.
  // During SAudioManager::Pause not even they sound.
  EXPECT_EQ(Burst(), 3);
  SPlayer::isRunning(true);
  EXPECT_FALSE(AudioListener::IsPaused());

  SAudioManager::Pause();
  SAudioManager::PlayUISound(kCoin);
  EXPECT_THAT(TakeSounds(), IsEmpty());
  SAudioManager::Resume();
  EXPECT_FALSE(AudioListener::IsPaused());
}

// The object is named after the clip and disappears once the clip's length has passed. For an
// unknown clip none is left after two frames.
TEST_F(Sounds, TheAudioSystemsObjectLastsAsLongAsItsClip) {
  SysManager::InitSys();
  SysManager::GetSys<AudioSys>().PlayAudio("007_get_coin");
  SysManager::GetSys<AudioSys>().PlayAudio("nothing");
  Step(2);
  EXPECT_THAT(TakeSounds(), SizeIs(1));
  EXPECT_TRUE(World::Get().FindByName("Audio:007_get_coin"));
  EXPECT_FALSE(World::Get().FindByName("Audio:nothing"));
  Run(AudioClip::Load(kCoin)->Length());
  EXPECT_FALSE(World::Get().FindByName("Audio:007_get_coin"));
}

TEST_F(Sounds, VibrationsHaveLimitsToo) {
  SVibrationManager::ShortVibrate();
  // Two of the three calls pass the limit of 2 within a second. They vibrate for 400, not for the
  // 20 of the plain call.
  for (int i = 0; i < 3; ++i) SVibrationManager::ShortVibrateLimit("key", 1, 2);
  EXPECT_THAT(TakeVibrations(), ElementsAre(20, 400, 400));
  Run(1.1);
  SVibrationManager::ShortVibrateLimit("key", 1, 2);
  EXPECT_THAT(TakeVibrations(), SizeIs(1));
}

TEST_F(Sounds, OnlyAndroidVibratesForAChosenLength) {
  const std::pair<Platform, std::vector<int>> cases[] = {
      {Platform::Android, {20, 50, 400}}, {Platform::IPhone, {20, 400}}, {Platform::Editor, {400}}};
  for (const auto& [platform, lengths] : cases) {
    options.platform = platform;
    // Starts again, because the platform is chosen through the options before the start.
    Start();
    SVibrationManager::ShortVibrate();
    // The iPhone leaves out this one and the editor both short ones; only the long one vibrates on
    // all three.
    SVibrationManager::ShortVibrate(50);
    SVibrationManager::LongVibrate();
    EXPECT_THAT(TakeVibrations(), ElementsAreArray(lengths)) << static_cast<int>(platform);
  }
}

}  // namespace
}  // namespace plummet
