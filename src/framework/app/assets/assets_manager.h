#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/routine.h"
#include "platform/core/scope.h"
#include "platform/storage/build_settings.h"

namespace plummet {

class Bundle;

struct AssetLoadRequest {
  std::string name;
  bool isFinish = false;
};

// Knows from the build's catalogue which bundles there are, loads them and remembers what it took from them.
// A name with "_ept" marks a bundle that is sealed with the build's key. Whatever no bundle is listed for
// comes from the resources.
class SAssetsManager {
 public:
  // A file's bytes; nothing when it is missing.
  using Asset = std::optional<std::string>;

  static SAssetsManager& instance() { return Single<SAssetsManager>(); }
  static std::string webStreamingAssetsPath();

  // Reads the catalogue, once.
  void LoadStreamingAssets();
  bool isBundleLoaded(const std::string& bundleName) const { return bundles_.contains(bundleName); }
  // Null, for the rest of the run, when it does not load.
  std::shared_ptr<Bundle> LoadBundle(const std::string& bundleName);

  // A configuration document, without folder or extension.
  Asset LoadJsonMetaAsset(const std::string& fileName);
  // A file of a UI package, such as "General_atlas0" and ".png".
  Asset LoadUiAsset(const std::string& fileName, const std::string& extension);

  // In the background, one after another. A name may leave out its suffix.
  Routine LoadAllBundleAsync();
  Routine LoadBundleAsync(std::vector<std::string> names);
  Routine LoadBundleAsync(std::shared_ptr<AssetLoadRequest> request);

  // Opens the sealed bundles.
  std::string decryptKey = BundleKey();

 private:
  std::string KeyFor(const std::string& bundleName) const;
  bool IsListed(const std::string& bundleName);
  // The first of the name with each suffix that is listed.
  std::optional<std::string> FirstListed(const std::string& name, std::vector<const char*> suffixes);
  Asset TakeFrom(const std::string& bundleName, const std::string& asset);
  Routine LoadListed(std::string bundleName, const char* logged);
  void CacheAll(const std::string& bundleName, const Bundle& bundle);

  std::optional<std::vector<std::string>> catalogue_;
  std::map<std::string, std::shared_ptr<Bundle>> bundles_;
  std::map<std::string, Asset> assets_;
};

}  // namespace plummet
