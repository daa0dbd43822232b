/*
 * Turns WAV resources into 16-bit samples in memory. Load looks in a map first, and on a miss goes
 * through Read to Decode; Read turns a decoding failure into a log entry and a null clip.
 */
#include "platform/audio/audio_clip.h"

#include <SDL.h>

#include <cstring>
#include <map>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/scope.h"
#include "platform/storage/resources.h"

namespace plummet {
namespace {

struct LoadedClips : std::map<std::string, SharedClip> {};

SharedClip Read(const std::string& path) {
  const auto bytes = Resources::Find(path + ".wav");
  if (!bytes) return nullptr;
  try {
    return AudioClip::Decode(path.substr(path.rfind('/') + 1), *bytes);
  } catch (const std::exception& failure) {
    LogError(path + ".wav: " + failure.what());
    return nullptr;
  }
}

[[noreturn]] void ThrowNotASound() {
  throw std::runtime_error(std::string("Not a sound: ") + SDL_GetError());
}

}  // namespace

SharedClip AudioClip::Load(const std::string& path) {
  // A null result stays in the map as well, so a missing or malformed file is read, and logged,
  // only once.
  const auto [entry, isNew] = Single<LoadedClips>().try_emplace(path);
  if (isNew) entry->second = Read(path);
  return entry->second;
}

SharedClip AudioClip::Decode(std::string name, std::string_view bytes) {
  SDL_AudioSpec format;
  Uint8* data = nullptr;
  Uint32 length = 0;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // SDL_TRUE makes SDL close the stream, on failure too.
  if (!stream || !SDL_LoadWAV_RW(stream, SDL_TRUE, &format, &data, &length)) ThrowNotASound();
  const std::unique_ptr<Uint8, void (*)(Uint8*)> decoded(data, SDL_FreeWAV);

  // Mono stays mono; anything with more channels becomes stereo.
  const Uint8 channels = format.channels == 1 ? 1 : 2;
  SDL_AudioCVT conversion;
  if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, channels,
                        format.freq) < 0) {
    ThrowNotASound();
  }
  // SDL converts in place and may need len_mult times the input. With len_mult 4, 1000 bytes need
  // 4000, or 2000 samples, and the extra one covers an odd byte.
  std::vector<int16_t> samples(size_t{length} * size_t(conversion.len_mult) / 2 + 1);
  if (length > 0) std::memcpy(samples.data(), data, length);
  conversion.buf = reinterpret_cast<Uint8*>(samples.data());
  conversion.len = static_cast<int>(length);
  if (SDL_ConvertAudio(&conversion) != 0) ThrowNotASound();
  samples.resize(size_t(conversion.len_cvt) / 2);
  return std::make_shared<AudioClip>(AudioClip{std::move(name), format.freq, channels, std::move(samples)});
}

}  // namespace plummet
