/*
 * Pairs each pattern of game file with a check that reads such a file, and some patterns with a
 * function that names the things inside it that code looks up. A check passes by returning and
 * reports a fault by throwing. The package checks go from a file to the items made from it,
 * because one table or part can serve recipes in several packages, and resolve those items through
 * the shared catalogue. At the start, the faults found become log lines and one FatalError.
 */
#include "app/file_kinds.h"

#include <fmt/core.h>
#include <fnmatch.h>
#include <nlohmann/json.hpp>

#include <set>

#include "framework/app/assets/json_meta.h"
#include "game/levels/level_document.h"
#include "game/tower/block_patterns.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"
#include "platform/core/type_name.h"
#include "platform/render/effects/animator.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/storage/build_settings.h"
#include "platform/storage/files.h"
#include "platform/storage/resources.h"
#include "platform/ui/packages.h"
#include "platform/ui/packages/catalogue.h"
#include "services/config/config_validator.h"
#include "services/language/language_table.h"
#include "services/sdk/ads/ad_configuration.h"
#include "services/sdk/ads/ad_points.h"

namespace plummet {
namespace {

// "Folder/name.ext" without its extension, as the readers name their files.
std::string Stem(const std::string& name) { return name.substr(0, name.rfind('.')); }
// "jsonmeta/Level_3.json" gives "Level_3". Without a slash, rfind answers npos, and adding 1 wraps
// it to 0, so that the whole stem is kept.
std::string Base(const std::string& name) { return Stem(name).substr(name.rfind('/') + 1); }

// The configuration's documents, as the game finds them: in a sealed bundle, when the build makes one.
std::string Document(const std::string& name) {
  // An absent document comes back as an empty optional, not as an exception, so it has to be
  // turned into a fault here.
  const auto text = SJsonMeta::LoadText(Base(name));
  if (!text) throw std::runtime_error("it is missing");
  return *text;
}

void CheckNumbers(const std::string& name) {
  ValidateNumbers(SJsonMeta::LoadData<GameCoreConfig>(Document(name)));
}

void CheckLevel(const std::string& name) {
  BlockConfig::InitConfig();
  ConfigData::Read(Base(name));
}

void CheckSound(const std::string& name) { AudioClip::Decode(Base(name), Resources::Read(name)); }

void CheckPicture(const std::string& name) { Texture::Decode(Resources::Read(name)); }

void CheckMaterial(const std::string& name) { Material::Load(Stem(name)); }

void CheckTemplate(const std::string& name) { Templates::Load(Stem(name)); }

// A scene, with what it preloads.
void CheckScene(const std::string& name) {
  struct Preloads {
    std::vector<std::string> templates;
    void Describe(Record& member) { member("preload", templates); }
  };
  // The templates that the scene asks for come first, so that a broken one is a fault of the scene
  // even when the scene's own file reads well.
  for (const std::string& path : Record::Parse<Preloads>(Resources::Read(name)).templates)
    Templates::Load(path);
  // The scene's own file is read as a template as well, under its name without the extension.
  Templates::Load(Stem(name));
}

// The code finds the components of what it makes from a template by their kind, on objects that it finds by
// their place, and plays an animator's clips by name.
std::vector<std::string> ComponentsOf(const std::string& name) {
  // Describes each component by its kind and its place, and each animator's clips besides. The
  // texts go through a set, so the answer is sorted, and two components of one kind on the same
  // place give one entry.
  const SceneObject& root = Templates::Load(Stem(name));
  std::set<std::string> kinds;
  root.Walk([&](SceneObject& object) {
    std::string place;
    // Climbs from the object to the root and puts each name in front: an "Eye" in a "Head" under
    // the root gives "/Head/Eye". The root's own name is left out, so the root itself has an empty
    // place.
    for (const SceneObject* at = &object; at != &root; at = at->Parent()) place = "/" + at->name + place;
    object.Notify([&](Component& component) {
      // Only what follows the last colon is kept, so "plummet::Animator" reads "Animator"; a name
      // without a colon stays whole.
      const std::string kind = TypeName(typeid(component));
      const std::string found = fmt::format("the {} component {}", kind.substr(kind.rfind(':') + 1),
                                            place.empty() ? "at its root" : "on \"" + place + "\"");
      kinds.insert(found);
      if (const auto* animator = dynamic_cast<const Animator*>(&component)) {
        for (const std::string& clip : animator->ClipNames())
          kinds.insert(fmt::format("the clip \"{}\" of {}", clip, found));
      }
    });
  });
  return {kinds.begin(), kinds.end()};
}

// The parsed table is dropped: only an exception from the reading counts.
void CheckTexts(const std::string& name) { LanguageTable::Parse(Document(name)); }

// The game passes over a placement that it cannot read, but not one that it shows.
void CheckAdPlacements(const std::string& name) {
  // Faults are gathered instead of thrown, because one in a placement that is not shown must not
  // fail the file. They serve below to explain why a shown placement is absent.
  std::vector<std::string> faults;
  const SdkConfigure read =
      SdkConfigure::Parse(Resources::Read(name), [&](const std::string& fault) { faults.push_back(fault); });
  for (const SdkIdentify& point : SdkIdentify::Shown()) {
    if (std::ranges::count(read.AdConfigures, point.Name, &SdkAdConfigure::StatictKey) > 0) continue;
    // The quotes on both sides keep a name from matching inside a longer one: "Gift" is not found
    // in a fault about "GiftBox".
    const auto named = std::ranges::find_if(
        faults, [&](const std::string& fault) { return fault.find('"' + point.Name + '"') != fault.npos; });
    if (named != faults.end()) throw std::runtime_error(*named);
    // No fault names this placement, so the first of the others, if there is one, is added as a
    // possible cause.
    throw std::runtime_error(fmt::format("the placement \"{}\" is missing{}", point.Name,
                                         faults.empty() ? "" : ", and " + faults.front()));
  }
}

// Malformed text already throws in the parser; the test is for valid JSON of another kind, such as
// an array.
void CheckJsonObject(const std::string& name) {
  if (!Json::parse(Resources::Read(name)).is_object()) throw std::runtime_error("it is not a JSON object");
}

// "uibundles/Package/..."
std::string PackageOf(const std::string& name) {
  // For "uibundles/General/package.json", from is 10 and the next slash is at 17, which leaves the
  // 7 letters of "General".
  const size_t from = name.find('/') + 1;
  return name.substr(from, name.find('/', from) - from);
}

// The package of a manifest, then each package whose families are made from its tables ("Package/table").
std::vector<std::string> PackagesMadeFrom(const std::string& name) {
  // Only direct use is followed: a package made from the tables of a package found here is not
  // added in its turn.
  const std::string own = PackageOf(name);
  std::vector<std::string> packages{own};
  for (const auto& [manifest, path] : Resources::Files()) {
    // With FNM_PATHNAME the star does not match a slash, so only manifests exactly one folder deep
    // count. The file's own manifest is passed over because its package already heads the list.
    if (fnmatch("uibundles/*/package.json", manifest.c_str(), FNM_PATHNAME) != 0 || manifest == name)
      continue;
    // With exceptions off, a manifest that does not parse becomes a discarded value, which is no
    // object, and so has no families. Another package's broken manifest therefore does not fail
    // this one.
    const Json other = Json::parse(Resources::Read(manifest), nullptr, false);
    const Json families = other.is_object() ? other.value("families", Json::array()) : Json::array();
    const auto drawsOnOwn = [&](const Json& family) {
      const Json each = family.is_object() ? family.value("each", Json::array()) : Json::array();
      return std::ranges::any_of(each, [&](const Json& table) {
        // The slash is part of the comparison, so that "Ball" owns the table "Ball/skins" but not
        // "Balloon/skins".
        return table.is_string() && table.get<std::string>().starts_with(own + "/");
      });
    };
    if (families.is_array() && std::ranges::any_of(families, drawsOnOwn))
      packages.push_back(PackageOf(manifest));
  }
  return packages;
}

// The code asks for items by name, and those of other packages made from this one's tables too.
std::vector<std::string> ItemsOf(const std::string& name) {
  std::vector<std::string> items;
  for (const std::string& made : PackagesMadeFrom(name)) {
    const ui::Package* package = ui::Catalogue::Get().FindPackage(made);
    // The package's own items stand bare, as "Button", and those of another package carry its
    // name, as "Shop/Button", so that equal names stay apart.
    const std::string prefix = made == PackageOf(name) ? "" : made + "/";
    for (const auto& [item, recipe] : package->recipes)
      items.push_back(fmt::format("the item \"{}{}\"", prefix, item));
  }
  return items;
}

// Resolves every recipe of the package and of those made from its tables, so that a changed table
// that breaks a family elsewhere fails here too.
void CheckManifest(const std::string& name) {
  ui::Catalogue& catalogue = ui::Catalogue::Get();
  for (const std::string& made : PackagesMadeFrom(name)) {
    const ui::Package* package = catalogue.FindPackage(made);
    if (!package) throw std::runtime_error(fmt::format("the package {} cannot be found", made));
    for (const auto& [item, recipe] : package->recipes)
      catalogue.ItemAt(ui::Packages::Url(package->name, item));
  }
}

// The items that a layout or a picture of a package makes: itself, or, when it is a part with blanks that
// recipes fill in, each item of any package that is made from it.
std::vector<std::string> ItemsMadeFrom(const std::string& name) {
  // The answer is a list of full item addresses, for the checks and for the listing of children
  // alike.
  ui::Catalogue& catalogue = ui::Catalogue::Get();
  const std::string package = PackageOf(name);
  if (!catalogue.FindPackage(package)) throw std::runtime_error("its package cannot be read");
  const std::string part = ui::Packages::Url(package, Base(name));
  // A file without "${" has no blanks, so it is an item by itself and the recipes need not be
  // searched.
  if (Resources::Read(name).find("${") == std::string::npos) return {part};
  std::vector<std::string> items;
  for (const auto& [manifest, path] : Resources::Files()) {
    if (fnmatch("uibundles/*/package.json", manifest.c_str(), FNM_PATHNAME) != 0) continue;
    const ui::Package* maker = catalogue.FindPackage(PackageOf(manifest));
    // A package that cannot be found counts as having no recipes; only the file's own package,
    // tested above, ends the check.
    for (const auto& [made, recipe] : maker ? maker->recipes : decltype(maker->recipes){}) {
      const auto isPart = [&](const std::string& source) {
        // A recipe may name its source relative to its own package, so the name is qualified with
        // the maker's before it is compared with the full address.
        return ui::Qualified(source, maker->name) == part;
      };
      // One test covers both lists, so an item that uses the part as a source and as a frame is
      // added once.
      if (std::ranges::any_of(recipe.from, isPart) || std::ranges::any_of(recipe.frames, isPart))
        items.push_back(ui::Packages::Url(maker->name, made));
    }
  }
  // Empty for a part with blanks that no recipe uses, and then CheckPackageFile has nothing to
  // resolve and passes.
  return items;
}

void CheckPackageFile(const std::string& name) {
  for (const std::string& item : ItemsMadeFrom(name)) ui::Catalogue::Get().ItemAt(item);
}

// Lists a child before its own children. A child without a name adds neither an entry nor a step
// to the path, but is still searched: an "icon" inside a nameless group of "Card" is "Card/icon".
void AddChildren(const ui::Layout& layout, const std::string& within, std::vector<std::string>& features) {
  for (const ui::Layout& child : layout.children) {
    const std::string path = child.name.empty() ? within : within + "/" + child.name;
    if (!child.name.empty()) features.push_back(fmt::format("the child \"{}\"", path));
    AddChildren(child, path, features);
  }
}

// The code finds a component's children by name, and those of the item that it is made from.
std::vector<std::string> ChildrenOf(const std::string& name) {
  std::vector<std::string> features;
  for (const std::string& item : ItemsMadeFrom(name)) {
    const auto& layout = ui::Catalogue::Get().ItemAt(item).layout;
    // An item without a layout has no children to list.
    if (!layout) continue;
    if (!layout->item.empty())
      features.push_back(fmt::format("the item that {} is made from, {}", item, layout->item));
    AddChildren(*layout, item, features);
  }
  return features;
}

}  // namespace

const std::vector<FileKind>& GameFileKinds() {
  static const std::vector<FileKind> kinds{
      {{"jsonmeta/game_core_config.json"}, CheckNumbers},
      // Only the test panel reads the other versions.
      {{"jsonmeta/game_core_config_*.json"}, CheckNumbers, true},
      {{"jsonmeta/Level_*.json"}, CheckLevel, true},
      {{"jsonmeta/language_config.json"}, CheckTexts, true},
      {{"Audio/*.wav"}, CheckSound, true},
      {{"SdkConfigure.json"}, CheckAdPlacements},
      {{"editor_ab_content.json"}, CheckJsonObject, true},
      {{"Material/*.json"}, CheckMaterial},
      {{"Scenes/*.json"}, CheckScene, false, ComponentsOf},
      {{"Game/*.json", "Game/*/*.json"}, CheckTemplate, false, ComponentsOf},
      {{"Game/*.svg", "Game/*/*.svg", "Game/*.png", "Game/*/*.png"}, CheckPicture},
      {{"uibundles/*/package.json"}, CheckManifest, false, ItemsOf},
      {{"uibundles/*/*.json", "uibundles/*/*.svg"}, CheckPackageFile, false, ChildrenOf},
  };
  return kinds;
}

void CheckGameFiles() {
  // A missing list is read as an empty object, so that no file passes for one that was checked
  // already.
  const auto digests = ReadFile(BuiltInAssetFolders().front() / kCheckedFiles);
  const auto faults = CheckFiles(GameFileKinds(), false, ParseDigests(digests.value_or("{}")));
  if (faults.empty()) return;
  // Starts at 1 because the first fault goes into the FatalError: of three faults, two are logged
  // and one is thrown.
  for (size_t i = 1; i < faults.size(); ++i) LogError(fmt::format("{}: {}", faults[i].name, faults[i].what));
  throw FatalError{fmt::format("The game cannot start: {}: {}", faults.front().name, faults.front().what)};
}

}  // namespace plummet
