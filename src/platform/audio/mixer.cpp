/*
 * Keeps the list of playing voices and their time, which advances by frames whether or not a
 * device exists. Start adds a voice, and Update drops the finished ones and sends each remaining
 * channel its volume, pitch and hold.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/audio/audio_listener.h"
#include "platform/core/journal.h"
#include "platform/core/log.h"
#include "platform/core/scope.h"
#include "platform/core/time.h"

namespace plummet {
namespace {

constexpr size_t kMostVoices = 32;

}  // namespace

void Mixer::Start(Voice voice) {
  Journal::Add({Journal::Entry::Kind::Sound, voice.clip->name});
  if (voices_.size() >= kMostVoices) {
    // Voices are appended, so the first one-shot is the oldest. A source's own clip is never
    // dropped, so without one-shots the list can grow past the limit.
    const auto oldest = std::ranges::find_if(voices_, &Voice::isOneShot);
    if (oldest != voices_.end()) voices_.erase(oldest);
  }
  if (SoundDevice* device = Device())
    voice.channel = std::make_unique<SoundDevice::Channel>(*device, voice.clip);
  voices_.push_back(std::move(voice));
  // A channel begins held; this update sets it playing unless the voice is held.
  Update(0);
}

void Mixer::Update(float seconds) {
  // The device runs a little behind the frames, and is left to finish.
  std::erase_if(voices_, [](const Voice& voice) {
    // The source is tested first because IsOver reads its loop setting.
    return !voice.source || (voice.IsOver() && (!voice.channel || voice.channel->HasEnded()));
  });
  for (Voice& voice : voices_) {
    const AudioSource& source = *voice.source;
    const bool held = IsHeld(voice);
    // At pitch 1.5 a frame of 0.02 seconds uses up 0.03 seconds of the clip.
    if (!held) voice.played += seconds * std::max(source.pitch, 0.0f);
    const float gain = source.mute ? 0 : source.volume * voice.volumeScale;
    if (voice.channel) voice.channel->Set(gain, source.pitch, voice.Loops(), held);
  }
}

bool Mixer::IsHeld(const Voice& voice) const {
  return suspended || voice.source->IsPaused() || (listenerPaused && !voice.source->ignoreListenerPause);
}

SoundDevice* Mixer::Device() {
  if (!std::exchange(deviceSought_, true) && !Time::IsDriven()) {
    device_ = SoundDevice::OpenSpeakers();
    if (!device_) LogWarning("No sound device: playing in silence");
  }
  return device_.get();
}

void Mixer::OpenLoopback() {
  // Channels must go before their device. Their voices carry on in silence.
  for (Voice& voice : voices_) voice.channel.reset();
  device_.reset();
  device_ = SoundDevice::OpenLoopback(AudioListener::kLoopbackRate);
  // Keeps Device from opening the speakers later.
  deviceSought_ = true;
  loopback_ = device_ != nullptr;
}

std::vector<float> Mixer::Hear(float seconds) {
  if (!loopback_) throw std::runtime_error("There is no loopback to listen to");
  return device_->Render(static_cast<int>(seconds * AudioListener::kLoopbackRate));
}

}  // namespace plummet
