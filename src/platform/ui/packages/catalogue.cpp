/*
 * Finds, reads and keeps UI items by URL. ItemAt brings every spelling of a URL to one form
 * through Locate, and on the first request has Load make the item. Load calls Gather, which
 * follows recipes recursively, passing fillings down, until ReadFile reaches a file. SVG texts
 * pile up as layers of one drawing, while a JSON file becomes the item's layout. Items and
 * failures are both kept, so a URL is read once whether or not that works.
 */
#include "platform/ui/packages/catalogue.h"

#include "platform/core/log.h"
#include "platform/storage/resources.h"
#include "platform/ui/paint/drawing.h"

namespace plummet::ui {
namespace {

// Gather starts at depth 0 and throws beyond this, so two recipes that name each other stop at
// depth 17 instead of recursing forever.
constexpr int kDeepestRecipe = 16;

void ReadFile(const Package& package, const std::string& name, const Fillings& fillings, Item& item,
              std::vector<std::string>& layers) {
  const std::string file = package.FileOf(name);
  if (file.empty()) throw std::runtime_error("there is no file for " + Packages::Url(package.name, name));
  std::string text = FilledIn(Resources::Read(Package::Folder(package.name) + "/" + file), fillings);
  // FilledIn leaves unknown names in place, so a "${" still here means that the recipe, or a
  // direct request for the file, gave no value for it.
  if (const size_t gap = text.find("${"); gap != text.npos) {
    throw std::runtime_error(file + " needs a value for " + text.substr(gap, text.find('}', gap) + 1 - gap));
  }
  if (file.ends_with(".svg")) {
    layers.push_back(std::move(text));
  } else {
    item.layout = Layout::Parse(text, package.name);
  }
}

}  // namespace

// The pointer stays good while further packages are added, because a map does not move its
// elements. A name with no package is not remembered and is looked up afresh each time.
const Package* Catalogue::FindPackage(const std::string& name) {
  if (const auto added = packages_.find(name); added != packages_.end()) return &added->second;
  std::optional<Package> package = Package::Read(name);
  return package ? &packages_.emplace(name, std::move(*package)).first->second : nullptr;
}

std::optional<Catalogue::Address> Catalogue::Locate(std::string_view url) {
  if (url.starts_with("ui://")) url.remove_prefix(5);
  // Only the first slash divides, so "Shop/icons/coin" is the item "icons/coin" of Shop. This form
  // reads the package if need be; the form by id below searches only packages already read.
  if (const size_t slash = url.find('/'); slash != url.npos) {
    const Address address{FindPackage(std::string(url.substr(0, slash))), std::string(url.substr(slash + 1))};
    return address.package && address.package->Has(address.item) ? std::optional(address) : std::nullopt;
  }
  for (const auto& [name, package] : packages_) {
    if (package.id.empty() || !url.starts_with(package.id)) continue;
    const auto item = package.itemsById.find(std::string(url.substr(package.id.size())));
    if (item != package.itemsById.end() && package.Has(item->second)) return Address{&package, item->second};
  }
  return std::nullopt;
}

std::string Catalogue::Normalize(std::string_view url) {
  const auto address = Locate(url);
  return address ? Packages::Url(address->package->name, address->item) : std::string();
}

const Item& Catalogue::ItemAt(std::string_view url) {
  if (const auto known = items_.find(url); known != items_.end()) return known->second;
  const std::string normal = Normalize(url);
  if (normal.empty()) throw std::runtime_error("There is no UI item \"" + std::string(url) + "\"");
  // Another spelling goes round once more under its normal form, so that items_ and failed_ hold
  // normal URLs only.
  if (normal != url) return ItemAt(normal);
  if (const auto failed = failed_.find(normal); failed != failed_.end()) throw SaidFailure(failed->second);
  try {
    return items_.emplace(normal, Load(normal, {}, 0)).first->second;
  } catch (const std::exception& failure) {
    failed_.emplace(normal, normal + ": " + failure.what());
    ThrowWithin(normal, failure);
  }
}

std::shared_ptr<Drawing> Catalogue::DrawingOf(std::string_view url) {
  const Item& item = ItemAt(url);
  if (item.frames.empty()) throw std::runtime_error(item.url + " is not a picture");
  return item.frames.front();
}

Item Catalogue::Load(const std::string& url, const Fillings& fillings, int depth) {
  Item item{url};
  std::vector<std::string> layers;
  Gather(url, fillings, depth, item, layers);
  // Sources in `from` are stacked into a single drawing, whereas each entry of `frames` gives a
  // drawing of its own. Two SVG sources therefore make one picture of two layers, not a clip of
  // two frames.
  if (!layers.empty()) item.frames.push_back(std::make_shared<Drawing>(url, std::move(layers)));
  return item;
}

void Catalogue::Gather(const std::string& url, const Fillings& fillings, int depth, Item& item,
                       std::vector<std::string>& layers) {
  const auto address = Locate(url);
  if (!address) throw std::runtime_error("there is no " + url);
  if (depth > kDeepestRecipe) throw std::runtime_error(url + " is made from itself");
  const auto& [package, name] = *address;
  const auto listed = package->recipes.find(name);
  if (listed == package->recipes.end()) return ReadFile(*package, name, fillings, item, layers);

  Recipe recipe = listed->second.Filled(fillings);
  item.sound = recipe.sound;
  for (const std::string& frame : recipe.frames) {
    // Set only when there are frames, so that a still picture has no fps.
    item.fps = recipe.fps;
    // Each frame is loaded as an item of its own, which flattens its layers into one drawing
    // before they can mix with this item's.
    const Item still = Load(Qualified(frame, package->name), recipe.with, depth + 1);
    if (still.frames.empty()) throw std::runtime_error(still.url + " is not a picture");
    item.frames.push_back(still.frames.front());
  }
  // A recipe with nothing but `with` fills in the file of its own name. One that has only a sound
  // must not look for a file.
  if (recipe.from.empty() && recipe.frames.empty() && recipe.sound.empty()) recipe.from = {name};
  for (const std::string& source : recipe.from) {
    // A recipe may bear the name of the file that it fills in.
    if (source == name) {
      // Going through Gather here would find this same recipe again, and again, until the depth
      // ran out.
      ReadFile(*package, name, recipe.with, item, layers);
    } else {
      Gather(Qualified(source, package->name), recipe.with, depth + 1, item, layers);
    }
  }
}

}  // namespace plummet::ui
