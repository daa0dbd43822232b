// plummet-pack <target> <folder>...: seals the documents of the folders into the bundle "jsonmeta_ept"
// with the build's key, below the target asset folder, and writes the catalogue that names it.
#include <iostream>

#include "platform/storage/build_settings.h"
#include "platform/storage/bundle.h"
#include "platform/storage/files.h"

int main(int argc, char** argv) try {
  using namespace plummet;
  namespace fs = std::filesystem;
  if (argc < 3 || BundleKey().empty())
    throw std::runtime_error("needs a target, folders and a build with a key");

  ArchiveFiles documents;
  for (int i = 2; i < argc; ++i) {
    for (const auto& file : fs::directory_iterator(argv[i]))
      documents.emplace(file.path().filename(), ReadFile(file).value());
  }
  const fs::path target = argv[1];
  fs::create_directories(target / Bundle::kFolder);
  WriteFile(target / Bundle::kFolder / "jsonmeta_ept", Bundle::Pack(documents, BundleKey()));
  WriteFile(target / "AssetBuildResult.json", R"({"allAssetBundleNames": ["jsonmeta_ept"]})");
} catch (const std::exception& failure) {
  std::cerr << "plummet-pack: " << failure.what() << '\n';
  return 1;
}
