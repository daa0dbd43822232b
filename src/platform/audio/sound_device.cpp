/*
 * Wraps an OpenAL device and its context, with one source for each channel and one buffer for each
 * clip. Both ways of opening end in Start, which makes the new context current for the calls that
 * follow.
 */
#include "platform/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>

namespace plummet {

SoundDevice::Channel::Channel(SoundDevice& device, const SharedClip& clip) {
  alGenSources(1, &source_);
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(device.BufferOf(clip)));
}

SoundDevice::Channel::~Channel() { alDeleteSources(1, &source_); }

void SoundDevice::Channel::Set(float gain, float pitch, bool loop, bool held) {
  alSourcef(source_, AL_GAIN, std::clamp(gain, 0.0f, 1.0f));
  alSourcef(source_, AL_PITCH, std::max(pitch, 0.0f));
  alSourcei(source_, AL_LOOPING, loop);
  // Playing a source that has ended would start it again.
  if (held == held_ || HasEnded()) return;
  held_ = held;
  held ? alSourcePause(source_) : alSourcePlay(source_);
}

// A source that has not yet played is in the initial state, not the stopped one, so its first
// release from hold gets through.
bool SoundDevice::Channel::HasEnded() const {
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state == AL_STOPPED;
}

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() { return Start(alcOpenDevice(nullptr), nullptr); }

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback(int rate) {
  const int attributes[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
  return Start(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

// Takes over the device: it is closed here if no context can be made, and by the destructor
// otherwise.
std::unique_ptr<SoundDevice> SoundDevice::Start(ALCdevice* device, const int* attributes) {
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  alcMakeContextCurrent(context);
  return std::unique_ptr<SoundDevice>(new SoundDevice(device, context));
}

SoundDevice::~SoundDevice() {
  // The buffers need the current context, and the context needs the open device, hence this order.
  for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

std::vector<float> SoundDevice::Render(int count) {
  // In mono, one float is one frame, so the count serves as both.
  std::vector<float> samples(static_cast<size_t>(count));
  alcRenderSamplesSOFT(device_, samples.data(), count);
  return samples;
}

unsigned SoundDevice::BufferOf(const SharedClip& clip) {
  // A new entry is zero, which means that no buffer has been made. The key shares ownership of the
  // clip, so its address cannot be reused by another while the buffer is here.
  unsigned& buffer = buffers_[clip];
  if (buffer) return buffer;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->samples.data(),
               static_cast<ALsizei>(clip->samples.size() * sizeof(int16_t)), clip->rate);
  return buffer;
}

}  // namespace plummet
