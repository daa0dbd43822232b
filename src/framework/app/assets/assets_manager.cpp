/*
 * Finds a file's bytes by working out which listed bundle should hold it, loading that bundle once
 * and remembering what was taken. The catalogue decides between bundle and resources, so each
 * lookup reads it first if need be. Loading in the background fills the same maps as loading at
 * once: the bundles by name, and the files under the names that callers may use. A stored entry
 * may be null or empty, which records a failure and keeps it from being tried again.
 */
#include "framework/app/assets/assets_manager.h"

#include <algorithm>

#include "framework/app/util/util.h"
#include "platform/core/data/record.h"
#include "platform/storage/bundle.h"
#include "platform/storage/resources.h"

namespace plummet {
namespace {

constexpr char kSealed[] = "_ept";
constexpr char kUi[] = "_ui_bundle";
constexpr char kSealedUi[] = "_ept_ui_bundle";
constexpr char kUiFolder[] = "uibundles/";

struct AssetBuildResult {
  void Describe(Record& member) { member("allAssetBundleNames", allAssetBundleNames); }

  std::vector<std::string> allAssetBundleNames;
};

// Both orders of the marks count: "_ept" at the very end, and "_ept" before a bundle suffix.
bool IsSealed(const std::string& bundleName) {
  return bundleName.ends_with(kSealed) || bundleName.ends_with("_ept_bundle") ||
         bundleName.ends_with(kSealedUi);
}

// Takes out the first mark wherever it stands: "General_ept_atlas0" becomes "General_atlas0".
std::string WithoutSealMark(std::string name) {
  if (const size_t at = name.find(kSealed); at != name.npos) name.erase(at, std::string_view(kSealed).size());
  return name;
}

}  // namespace

std::string SAssetsManager::webStreamingAssetsPath() {
  const std::filesystem::path data = BuiltInAssetFolders().front();
  if (Util::IsIOS()) return data / "Raw";
  // Android gets the bare path, and the platforms other than it and iOS get a file URL.
  return (Util::IsAndroid() ? "" : "file://") + (data / Bundle::kFolder).string();
}

void SAssetsManager::LoadStreamingAssets() {
  if (catalogue_) return;
  // Set before the reading, so that a missing document leaves an empty catalogue, not an unset
  // one, and is not looked for again.
  catalogue_.emplace();
  if (const auto text = Resources::Find("AssetBuildResult.json")) {
    Guarded([&] { catalogue_ = Record::Parse<AssetBuildResult>(*text).allAssetBundleNames; });
  }
}

std::string SAssetsManager::KeyFor(const std::string& bundleName) const {
  return IsSealed(bundleName) ? decryptKey : "";
}

bool SAssetsManager::IsListed(const std::string& bundleName) {
  LoadStreamingAssets();
  // The load above always leaves the catalogue set, which the dereference relies on.
  return std::ranges::find(*catalogue_, bundleName) != catalogue_->end();
}

std::optional<std::string> SAssetsManager::FirstListed(const std::string& name,
                                                       std::vector<const char*> suffixes) {
  // The order of the suffixes is the order of preference.
  for (const char* suffix : suffixes) {
    if (IsListed(name + suffix)) return name + suffix;
  }
  return std::nullopt;
}

std::shared_ptr<Bundle> SAssetsManager::LoadBundle(const std::string& bundleName) {
  if (isBundleLoaded(bundleName)) return bundles_[bundleName];
  const bool listed = IsListed(bundleName);
  if (!listed) LogError("LoadBundle failed not found bundleName:" + bundleName);
  // An unlisted bundle is still tried, without a key. The result is stored even when it is null,
  // and from then on isBundleLoaded answers true for it.
  return bundles_[bundleName] = Bundle::Load(bundleName, listed ? KeyFor(bundleName) : "");
}

SAssetsManager::Asset SAssetsManager::TakeFrom(const std::string& bundleName, const std::string& asset) {
  const auto bundle = LoadBundle(bundleName);
  return bundle ? bundle->Find(asset) : std::nullopt;
}

SAssetsManager::Asset SAssetsManager::LoadJsonMetaAsset(const std::string& fileName) {
  const std::string key = "jsonmeta/" + fileName;
  if (assets_.contains(key)) return assets_[key];
  // The sealed "jsonmeta_ept" wins over the plain "jsonmeta" when both are listed.
  const auto bundleName = FirstListed("jsonmeta", {kSealed, ""});
  if (!bundleName) return Resources::Find(key + ".json");
  Util::Trace("LoadBundle jsonmeta:{}", fileName);
  // Kept with and without the extension. A file that the bundle lacks is remembered as missing,
  // while the resources above are asked anew each time.
  return assets_[key] = assets_[key + ".json"] = TakeFrom(*bundleName, fileName + ".json");
}

SAssetsManager::Asset SAssetsManager::LoadUiAsset(const std::string& fileName, const std::string& extension) {
  if (assets_.contains(fileName)) return assets_[fileName];
  if (fileName.ends_with("!a")) return std::nullopt;

  const std::string file = std::filesystem::path(fileName).filename();
  const size_t atlas = file.find("_atlas");
  // The package's name ends at "_atlas", or else at the last underscore: "General_atlas0" and
  // "General_ept_fui" both come to "General" once the mark is gone. With no underscore, npos is
  // cut down to the size and the whole name is the package.
  const size_t packageEnd = std::min(atlas != file.npos ? atlas : file.rfind('_'), file.size());
  const std::string package = WithoutSealMark(file.substr(0, packageEnd));
  const auto bundleName = FirstListed(package, {kSealedUi, kUi});
  if (!bundleName) {
    // Tried first as the caller wrote it, then inside the folder of the UI packages.
    const Asset direct = Resources::Find(fileName + extension);
    return direct ? direct : Resources::Find(kUiFolder + fileName + extension);
  }

  // Files in a sealed bundle carry the mark after the package, so "General_atlas0" is asked for as
  // "General_ept_atlas0".
  const std::string name = package + (IsSealed(*bundleName) ? kSealed : "") + file.substr(packageEnd);
  Util::Trace("LoadBundle assetName:{}", name);
  return assets_[name] = assets_[name + extension] = TakeFrom(*bundleName, name + extension);
}

Routine SAssetsManager::LoadAllBundleAsync() {
  LoadStreamingAssets();
  // The loop may run across many frames; the catalogue is not changed once it is read, so the
  // iteration stays valid.
  for (const std::string& name : *catalogue_) co_await LoadListed(name, "Asset Load Start:");
}

Routine SAssetsManager::LoadBundleAsync(std::vector<std::string> names) {
  for (const std::string& name : names) {
    // The empty suffix comes first, so a full name stands for itself. A name that is not listed at
    // all goes on unchanged, to be logged as not found.
    const std::string listed = FirstListed(name, {"", kSealed, kSealedUi, kUi}).value_or(name);
    co_await LoadListed(listed, "LoadBundle Async Load Start:");
  }
}

// The name is taken by value, so that the routine owns it while it is suspended.
Routine SAssetsManager::LoadListed(std::string bundleName, const char* logged) {
  if (isBundleLoaded(bundleName)) co_return;
  Util::Trace("{}{}", logged, bundleName);
  const auto request = std::make_shared<AssetLoadRequest>(AssetLoadRequest{.name = bundleName});
  co_await LoadBundleAsync(request);
}

Routine SAssetsManager::LoadBundleAsync(std::shared_ptr<AssetLoadRequest> request) {
  const std::string name = request->name;
  if (!isBundleLoaded(name) && !IsListed(name)) {
    LogError("LoadBundle failed not found file:" + name);
    // Whatever waits for the request goes on without the bundle.
    request->isFinish = true;
    co_return;
  }
  if (!isBundleLoaded(name)) {
    auto loading = Bundle::LoadInBackground(name, KeyFor(name));
    while (loading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await NextFrame();
    // A failed load is stored as null, and then there are no files to remember.
    if (const auto& bundle = bundles_[name] = loading.get()) CacheAll(name, *bundle);
  }
  Util::Trace("LoadBundle Async Asset Load Finish:{}", name);
  // Set last, so that whoever waits for it finds the bundle's files already in place.
  request->isFinish = true;
}

void SAssetsManager::CacheAll(const std::string& bundleName, const Bundle& bundle) {
  for (const auto& [file, bytes] : bundle.Assets()) {
    const std::string name = std::filesystem::path(file).stem();
    assets_[name] = bytes;
    // This suffix also ends the sealed form, "_ept_ui_bundle", so both kinds of UI bundle go on.
    if (!bundleName.ends_with(kUi)) continue;
    assets_[kUiFolder + name] = bytes;
    // "General_ept_atlas0" can then also be found as "uibundles/General_atlas0", by callers who do
    // not know that the bundle is sealed.
    if (IsSealed(bundleName)) assets_[kUiFolder + WithoutSealMark(name)] = bytes;
  }
}

}  // namespace plummet
