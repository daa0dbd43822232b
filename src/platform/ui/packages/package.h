#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace plummet::ui {

// What "${name}" stands for.
using Fillings = std::map<std::string, std::string>;

// Unknown names are left as they are.
std::string FilledIn(std::string text, const Fillings& fillings);
// The URL of "item", "Package/item" or a URL, as seen from a package. Empty stays empty.
std::string Qualified(const std::string& item, const std::string& package);

// How package.json makes an item that is not simply a file.
struct Recipe {
  // With the outer fillings put into its names, and added to its own.
  Recipe Filled(const Fillings& outer) const;

  std::vector<std::string> from;
  Fillings with;
  std::vector<std::string> frames;
  float fps = 12;
  std::string sound;
};

// The table of contents of one folder of assets/uibundles, with its families spelled out.
struct Package {
  // Nothing when there is no such folder; a malformed package.json throws, naming it.
  static std::optional<Package> Read(const std::string& name);
  static std::string Folder(const std::string& name) { return "uibundles/" + name; }

  // The item's .json or .svg; empty when it has neither.
  std::string FileOf(const std::string& item) const;
  bool Has(const std::string& item) const { return recipes.contains(item) || !FileOf(item).empty(); }

  std::string name;
  std::string id;
  std::map<std::string, std::string> itemsById;
  std::map<std::string, Recipe> recipes;
  std::set<std::string> files;
};

}  // namespace plummet::ui
