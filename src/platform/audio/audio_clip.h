#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plummet {

// A decoded sound.
struct AudioClip {
  // The resource "<path>.wav", read once and shared; its name is the last part of the path. Null when there
  // is none. A malformed one is logged, and is null too.
  static std::shared_ptr<const AudioClip> Load(const std::string& path);
  // Throws when the bytes are not a WAV file.
  static std::shared_ptr<const AudioClip> Decode(std::string name, std::string_view bytes);

  // In seconds.
  float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(channels * rate); }

  std::string name;
  int rate = 44100;
  int channels = 1;
  std::vector<int16_t> samples;
};

using SharedClip = std::shared_ptr<const AudioClip>;

}  // namespace plummet
