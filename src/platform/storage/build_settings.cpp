/*
 * Hands over the asset folders and bundle key that the build defines as macros.
 */
#include "platform/storage/build_settings.h"

namespace plummet {

std::vector<std::filesystem::path> BuiltInAssetFolders() {
  return {PLUMMET_GENERATED_ASSETS, PLUMMET_ASSETS};
}

std::string BundleKey() { return PLUMMET_BUNDLE_KEY; }

}  // namespace plummet
