#pragma once

#include <future>
#include <memory>
#include <optional>

#include "platform/storage/zip_archive.h"

namespace plummet {

// Assets packed into one file: a zip, which may be sealed with a key. An empty key means a plain bundle.
class Bundle {
 public:
  // The resource folder that holds the build's bundles, each under its bare name.
  static constexpr std::string_view kFolder = "StreamingAssets";

  // A wrong key, a changed byte or anything but a zip throws.
  static std::shared_ptr<Bundle> FromBytes(std::string_view bytes, const std::string& key = "");
  // From kFolder. A failure is logged as an error that names the bundle, and gives null.
  static std::shared_ptr<Bundle> Load(const std::string& name, const std::string& key = "");
  // The same on another thread.
  static std::future<std::shared_ptr<Bundle>> LoadInBackground(const std::string& name,
                                                               const std::string& key = "");

  static std::string Pack(const ArchiveFiles& files, const std::string& key = "");

  std::optional<std::string> Find(const std::string& asset) const;
  const ArchiveFiles& Assets() const { return assets_; }

 private:
  ArchiveFiles assets_;
};

}  // namespace plummet
