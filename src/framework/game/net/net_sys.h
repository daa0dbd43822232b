#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/game/systems/sys_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/texture.h"
#include "platform/storage/bundle.h"

namespace plummet {

// HTTP requests. Each call returns at once, and its callback, if any, runs in a later frame for as long as
// the framework's host lives: wrap it in Bound if it touches anything shorter-lived.
class NetSys : public ISys {
 public:
  // The text is the body, or after a failure the error.
  using TextResult = std::function<void(bool failed, const std::string& text)>;
  // There is either an error or a download.
  template <class T>
  using Download = std::function<void(bool failed, const std::string& error, std::shared_ptr<const T>)>;
  // The one kind of sound that the engine decodes.
  enum class AudioType { Wav };

  // At once, with the Unix time to the nearest second.
  void GetTime(const std::function<void(int64_t)>& callback);

  void Get(const std::string& url, const std::string& token, TextResult actionResult);
  // Sends the text as a JSON string, encoded as form data.
  void Post(const std::string& serverURL, const std::string& text, TextResult actionResult);
  void UploadByPut(const std::string& url, std::string contentBytes,
                   std::function<void(bool failed)> actionResult);

  void GetBytes(const std::string& url, Download<std::string> actionResult);
  void GetTexture(const std::string& url, Download<Texture> actionResult);
  void GetAssetBundle(const std::string& url, Download<Bundle> actionResult);
  void GetAudioClip(const std::string& url, Download<AudioClip> actionResult, AudioType = AudioType::Wav);
};

}  // namespace plummet
