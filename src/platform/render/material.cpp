/*
 * Loads materials from JSON resources and keeps them by path, so that callers share one constant
 * object. Load parses a record through Describe, and Describe calls Load again for a base, so
 * reading recurses down the chain of bases. A map of loaded paths and one of failed paths carry
 * the state between calls.
 */
#include "platform/render/material.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/core/data/record.h"
#include "platform/core/log.h"
#include "platform/core/scope.h"
#include "platform/render/texture.h"
#include "platform/storage/resources.h"

namespace plummet {
namespace {

constexpr std::array kShaders{"lit", "piece", "glossy", "unlit", "blended", "additive"};

struct LoadedMaterials : std::map<std::string, std::shared_ptr<const Material>> {};
// Each is said once, where it was first asked for.
struct FailedMaterials : std::map<std::string, std::string> {};

}  // namespace

std::shared_ptr<const Material> Material::Load(const std::string& path) {
  auto& loaded = Single<LoadedMaterials>();
  // The entry goes in empty before parsing. One found still empty is being read further up the
  // call chain, so bases a, b, a end in an exception and not in endless recursion.
  const auto [entry, isNew] = loaded.try_emplace(path);
  if (entry->second) return entry->second;
  auto& failed = Single<FailedMaterials>();
  // This comes before the circle test because try_emplace has just left an empty entry for the
  // failed path, which on the next call would pass for a circle.
  if (const auto said = failed.find(path); said != failed.end()) throw SaidFailure(said->second);
  if (!isNew) throw std::runtime_error("its bases go round in a circle");
  try {
    return entry->second =
               std::make_shared<Material>(Record::Parse<Material>(Resources::Read(path + ".json")));
  } catch (const std::exception& failure) {
    loaded.erase(entry);
    failed.emplace(path, path + ".json: " + failure.what());
    ThrowWithin(path + ".json", failure);
  }
}

Color Material::GetColor(const std::string& name) const {
  const auto found = colors.find(name);
  return found == colors.end() ? color : found->second;
}

void Material::Describe(Record& member) {
  std::string base, picture;
  member("base", base);
  // Copying the base replaces every member, so it has to come before the others are read, or it
  // would undo them.
  if (!base.empty()) *this = *Load(base);
  member("shader", shader);
  if (std::ranges::find(kShaders, shader) == kShaders.end())
    throw std::runtime_error("No such shader: " + shader);
  member("color", color);
  member("colors", colors);
  member("queue", renderQueue);
  member("texture", picture);
  if (!picture.empty()) texture = Texture::Load(picture);
  member("gloss", gloss);
  member("rim", rim);
  member("glow", glow);
  member("onTop", onTop);
  member("depthRange", depthRange);
}

}  // namespace plummet
