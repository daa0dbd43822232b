/*
 * Reads a package's file list and package.json into a Package, and fills "${name}" places in
 * texts. Package::Read lists the folder, then ReadContents adds the ids, the listed recipes and
 * one recipe for each member of each family. Recipe::Filled is used here for families, and again
 * when an item is loaded with fillings from an outer recipe.
 */
#include "platform/ui/packages/package.h"

#include <nlohmann/json.hpp>

#include "platform/core/data/json_fwd.h"
#include "platform/storage/resources.h"

namespace plummet::ui {
namespace {

constexpr const char* kManifest = "package.json";

Json ReadManifest(const std::string& package) {
  // A folder without a manifest counts as having an empty one, so its files are still items.
  return Json::parse(Resources::Find(Package::Folder(package) + "/" + kManifest).value_or("{}"));
}

Fillings ReadFillings(const Json& object) {
  Fillings fillings;
  for (const auto& [name, value] : object.items())
    fillings[name] = value.is_string() ? value.get<std::string>() : value.dump();
  return fillings;
}

std::vector<std::string> ReadNames(const Json& names) {
  return names.is_string() ? std::vector{names.get<std::string>()} : names.get<std::vector<std::string>>();
}

Recipe ReadRecipe(const Json& json) {
  // A bare string is short for a recipe with that one source.
  if (json.is_string()) return {ReadNames(json)};
  return {ReadNames(json.value("from", Json::array())), ReadFillings(json.value("with", Json::object())),
          ReadNames(json.value("frames", Json::array())), json.value("fps", Recipe().fps),
          json.value("sound", "")};
}

// The rows themselves, the name of one of the manifest's tables, or "Package/table".
Json ReadTable(const Json& table, const Json& manifest) {
  if (!table.is_string()) return table;
  const std::string name = table;
  const size_t slash = name.find('/');
  if (slash == name.npos) return manifest.at("tables").at(name);
  // Another package's table is read straight from its manifest, so that package need not have been
  // added. A missing table throws.
  return ReadManifest(name.substr(0, slash)).at("tables").at(name.substr(slash + 1));
}

// Pairs every row of each table with every row of the others: tables of 2 and 3 rows give 6
// members. It starts from one empty set, so no tables give one member without fillings, while a
// table with no rows gives no members.
std::vector<Fillings> Combinations(const Json& tables, const Json& manifest) {
  std::vector<Fillings> combinations(1);
  for (const Json& table : tables) {
    std::vector<Fillings> longer;
    for (const Json& row : ReadTable(table, manifest)) {
      // Insert does not replace, so where two tables give the same name, the later table's value
      // wins.
      for (const Fillings& shorter : combinations)
        longer.emplace_back(ReadFillings(row)).insert(shorter.begin(), shorter.end());
    }
    combinations = std::move(longer);
  }
  return combinations;
}

void ReadContents(Package& package) {
  Json manifest = ReadManifest(package.name);
  package.id = manifest.value("id", "");
  package.itemsById = ReadFillings(manifest["ids"]);
  for (const auto& [name, recipe] : manifest["items"].items()) package.recipes[name] = ReadRecipe(recipe);
  // Families come after the listed items and are added by emplace, which keeps what is there. A
  // listed item therefore overrides the family member of its name, and an earlier family a later
  // one.
  for (const Json& family : manifest["families"]) {
    const Recipe pattern = ReadRecipe(family);
    for (const Fillings& member : Combinations(family.at("each"), manifest)) {
      package.recipes.emplace(FilledIn(family.at("name"), member), pattern.Filled(member));
    }
  }
}

}  // namespace

std::string FilledIn(std::string text, const Fillings& fillings) {
  for (size_t at = 0; (at = text.find("${", at)) != text.npos;) {
    const size_t end = text.find('}', at);
    const auto filling = end == text.npos ? fillings.end() : fillings.find(text.substr(at + 2, end - at - 2));
    if (filling != fillings.end()) text.replace(at, end + 1 - at, filling->second);
    // Steps over the inserted value, so a "${" inside it is not filled in and cannot loop. Past an
    // unknown or unclosed name it moves just two characters.
    at += filling != fillings.end() ? filling->second.size() : 2;
  }
  return text;
}

std::string Qualified(const std::string& item, const std::string& package) {
  if (item.empty() || item.starts_with("ui://")) return item;
  return "ui://" + (item.find('/') == item.npos ? package + "/" : "") + item;
}

Recipe Recipe::Filled(const Fillings& outer) const {
  Recipe filled = *this;
  // The order matters: its own values are filled from `outer` first, then joined by the outer ones
  // without being replaced, and only then used in the names. With size "${w}px" and an outer w of
  // 10 and size of 9, "box_${size}" becomes "box_10px".
  for (auto& [name, value] : filled.with) value = FilledIn(value, outer);
  filled.with.insert(outer.begin(), outer.end());
  for (auto* names : {&filled.from, &filled.frames}) {
    for (std::string& name : *names) name = FilledIn(name, filled.with);
  }
  filled.sound = FilledIn(sound, filled.with);
  return filled;
}

std::optional<Package> Package::Read(const std::string& name) {
  const std::vector<std::string> files = Resources::List(Folder(name));
  if (files.empty() || name.find('/') != name.npos) return std::nullopt;
  // The manifest is taken out of the files, or it would pass for an item named "package".
  Package package{.name = name, .files = {files.begin(), files.end()}};
  package.files.erase(kManifest);
  try {
    ReadContents(package);
  } catch (const Json::exception& failure) {
    throw std::runtime_error(Folder(name) + "/" + kManifest + ": " + failure.what());
  }
  return package;
}

std::string Package::FileOf(const std::string& item) const {
  // The order decides: where both files exist, the .json is the item.
  for (const char* extension : {".json", ".svg"}) {
    if (files.contains(item + extension)) return item + extension;
  }
  return {};
}

}  // namespace plummet::ui
