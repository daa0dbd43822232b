#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace plummet {

// The generated assets, then the hand-made ones.
std::vector<std::filesystem::path> BuiltInAssetFolders();

// The key of sealed bundles; empty in a build without them.
std::string BundleKey();

}  // namespace plummet
