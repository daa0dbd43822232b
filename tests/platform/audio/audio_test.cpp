/*
 * Plays a generated tone and judges what comes out by its loudness and pitch. With the loopback
 * open, Hear pulls the mix as samples and moves the sound on by the time asked for. Without it
 * nothing is rendered, but sounds still last as long as their clips and are written to the
 * journal.
 */
#include <cmath>
#include <numbers>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/haptics.h"
#include "support/scene_test.h"

namespace plummet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Half a second of 400 Hz.
std::string ToneWav() {
  constexpr uint32_t kRate = 22050, kCount = kRate / 2;
  std::string wav;
  // Appends the raw bytes of each number, so the type of an argument decides how wide its field
  // is. Dropping an int16_t cast would shift everything after it.
  const auto put = [&](auto... numbers) {
    (wav.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
  };
  wav += "RIFF";
  put(36 + 2 * kCount);
  wav += "WAVEfmt ";
  put(16, int16_t{1}, int16_t{1}, kRate, 2 * kRate, int16_t{2}, int16_t{16});
  wav += "data";
  put(2 * kCount);
  // The product starts with a double, so dividing by kRate keeps the fraction.
  for (uint32_t i = 0; i < kCount; ++i) put(int16_t(8000 * std::sin(2 * std::numbers::pi * 400 * i / kRate)));
  return wav;
}

class Sound : public SceneTest {
 protected:
  struct Heard {
    float peak = 0;
    float hertz = 0;
  };

  void SetUp() override {
    SceneTest::SetUp();
    WriteAsset("Audio/tone.wav", ToneWav());
    tone = AudioClip::Load("Audio/tone");
    source = Make("").Add<AudioSource>();
  }

  // A tenth of a second, after a moment for the mix to settle.
  static Heard Listen() {
    AudioListener::Hear(0.03f);
    const auto samples = AudioListener::Hear(0.1f);
    Heard heard;
    for (size_t i = 1; i < samples.size(); ++i) {
      heard.peak = std::max(heard.peak, samples[i]);
      // Each upward crossing of zero is one period. In a tenth of a second 400 Hz has 40 of them,
      // and each adds 10.
      if (samples[i - 1] < 0 && samples[i] >= 0) heard.hertz += 10;
    }
    return heard;
  }
  static bool IsSilent() { return Listen().peak < 0.005f; }

  SharedClip tone;
  Handle<AudioSource> source;
};

TEST_F(Sound, ALoopIsHeardAtItsPitchAndVolumeUntilItsObjectGoes) {
  AudioListener::OpenLoopback();
  source->clip = tone;
  source->loop = true;
  source->Play();
  // A second is twice the clip's length, so the tone heard next comes from a repeat.
  AudioListener::Hear(1);
  const Heard plain = Listen();
  EXPECT_NEAR(plain.hertz, 400, 15);
  EXPECT_GT(plain.peak, 0.05f);

  source->pitch = 2;
  source->volume = 0.5f;
  Run(1);
  const Heard changed = Listen();
  EXPECT_NEAR(changed.hertz, 800, 15);
  EXPECT_NEAR(changed.peak / plain.peak, 0.5f, 0.05f);

  source->Pause();
  EXPECT_TRUE(IsSilent());
  source->Play();
  EXPECT_FALSE(IsSilent());
  source->Object().Destroy();
  EXPECT_TRUE(IsSilent());
}

TEST_F(Sound, PausesHoldASoundInsteadOfLosingIt) {
  AudioListener::OpenLoopback();
  AudioListener::SetPaused(true);
  source->PlayOneShot(tone);
  // Four times the clip's length passes, and the sound must still be there to play afterwards.
  Run(2);
  EXPECT_TRUE(IsSilent());
  source->ignoreListenerPause = true;
  Step();
  EXPECT_FALSE(IsSilent());
  // Pausing the whole game silences even a source that ignores the listener's pause. The audible
  // listens take 0.13 seconds each, 0.26 in all, so the clip of 0.5 has not run out.
  Pause();
  EXPECT_TRUE(IsSilent());
  Resume();
  EXPECT_FALSE(IsSilent());

  // Lets the clip end, after which a pause and resume must not start it again.
  AudioListener::Hear(1);
  Pause();
  Resume();
  EXPECT_TRUE(IsSilent());
}

TEST_F(Sound, WithoutADeviceSoundsStillTakeTheirTimeAndAreJournalled) {
  EXPECT_FLOAT_EQ(tone->Length(), 0.5f);
  source->PlayOneShot(tone);
  // A null clip is ignored and leaves no entry in the journal.
  source->PlayOneShot(nullptr);
  Run(0.4);
  EXPECT_TRUE(source->IsPlaying());
  Run(0.2);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_THAT(TakeSounds(), ElementsAre("tone"));

  Haptics::Vibrate(3);
  EXPECT_THAT(TakeEvents(Journal::Entry::Kind::Vibrate), ElementsAre(testing::Field(&Journal::Entry::ms, 3)));
}

TEST_F(Sound, AMissingClipIsNullAndAMalformedOneIsNamed) {
  WriteAsset("Audio/torn.wav", "RIFF and no more");
  EXPECT_FALSE(AudioClip::Load("Audio/absent"));
  EXPECT_FALSE(AudioClip::Load("Audio/torn"));
  // One error for two failed loads: an absent file is quietly null, a malformed one is also
  // reported.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Audio/torn.wav")));
  EXPECT_THROW(AudioClip::Decode("empty", ""), std::runtime_error);
}

}  // namespace
}  // namespace plummet
