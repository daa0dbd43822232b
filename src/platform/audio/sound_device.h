#pragma once

#include <AL/alc.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace plummet {

// Where sounds come out: the speakers, or a loopback that is read by hand. It must outlive its channels.
// For the .cpp files of this folder only.
class SoundDevice {
 public:
  // One clip on its way out. It begins held.
  class Channel {
   public:
    Channel(SoundDevice& device, const SharedClip& clip);
    Channel(const Channel&) = delete;
    ~Channel();

    void Set(float gain, float pitch, bool loop, bool held);
    bool HasEnded() const;

   private:
    unsigned source_ = 0;
    bool held_ = true;
  };

  // Both give null when there is no such device.
  static std::unique_ptr<SoundDevice> OpenSpeakers();
  static std::unique_ptr<SoundDevice> OpenLoopback(int rate);
  SoundDevice(const SoundDevice&) = delete;
  ~SoundDevice();

  // For a loopback: its next samples, in mono.
  std::vector<float> Render(int count);

 private:
  SoundDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
  static std::unique_ptr<SoundDevice> Start(ALCdevice* device, const int* attributes);
  unsigned BufferOf(const SharedClip& clip);

  ALCdevice* device_;
  ALCcontext* context_;
  std::map<SharedClip, unsigned> buffers_;
};

}  // namespace plummet
