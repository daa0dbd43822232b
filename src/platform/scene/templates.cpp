/*
 * Turns JSON resources into scene objects that are built once and then cloned. Load reads a node,
 * Resolved folds in its bases, and Build makes the object tree with components from the registered
 * makers, so a component must be registered before a template that names it is loaded. Both
 * outcomes are kept by path: an object to hand out, or the text of the failure.
 */
#include "platform/scene/templates.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/core/data/record.h"
#include "platform/storage/resources.h"

namespace plummet {
namespace {

constexpr std::string_view kExtension = ".json";
constexpr int kDeepestBase = 8;

struct NodeHeader {
  std::string name;
  std::string tag;
  int layer = 0;
  bool active = true;
  Vec3 position{0};
  Vec3 euler{0};
  Vec3 scale{1};

  void Describe(Record& member) {
    member("name", name);
    member("tag", tag);
    member("layer", layer);
    member("active", active);
    member("position", position);
    member("euler", euler);
    member("scale", scale);
  }
};

Json ReadNode(const std::string& path) {
  return Json::parse(Resources::Read(path + std::string(kExtension)), nullptr, true,
                     /*ignore_comments=*/true);
}

// Lays the changes over the node, matching children by name where merge_patch would replace the
// whole array. Only inherited children are matched: over [A, B], the changes [B, C, C] give [A, B
// merged, C, C]. A null among the changes removes that member, as merge patches do.
void MergeOver(Json& node, Json changes) {
  const Json children = changes.value("children", Json::array());
  changes.erase("children");
  node.merge_patch(changes);
  const size_t inherited = node["children"].size();
  for (const Json& child : children) {
    Json& siblings = node["children"];
    // Found anew in each round, as push_back may move the array.
    const auto end = siblings.begin() + static_cast<ptrdiff_t>(inherited);
    const auto same = std::find_if(siblings.begin(), end, [&](const Json& other) {
      return other.value("name", "") == child.value("name", "");
    });
    if (same == end) {
      siblings.push_back(child);
    } else {
      MergeOver(*same, child);
    }
  }
}

// The node with its bases merged in, at every depth.
Json Resolved(Json node, int depth = 0) {
  // Depth counts bases, not levels of children: eight in a chain pass, and the ninth throws,
  // circle or not.
  if (depth > kDeepestBase) throw std::runtime_error("its bases go round in a circle");
  if (!node.contains("children")) node["children"] = Json::array();
  for (Json& child : node["children"]) child = Resolved(std::move(child), depth);
  if (!node.contains("base")) return node;

  Json base = Resolved(ReadNode(node["base"]), depth + 1);
  node.erase("base");
  MergeOver(base, std::move(node));
  return base;
}

}  // namespace

bool Templates::Exists(const std::string& path) { return Resources::Exists(path + std::string(kExtension)); }

const SceneObject& Templates::Load(const std::string& path) {
  Templates& self = Single<Templates>();
  auto& loaded = self.loaded_[path];
  if (loaded) return *loaded;
  // A failed path is not read again, even if its file has changed since.
  if (const auto failed = self.failed_.find(path); failed != self.failed_.end())
    throw SaidFailure(failed->second);
  try {
    Json node = ReadNode(path);
    // Set before the bases are merged, so it wins over a base's name. "Scenes/Menu" gives "Menu",
    // and a path without a slash is taken whole.
    if (!node.contains("name")) node["name"] = path.substr(path.rfind('/') + 1);
    loaded = self.Build(Resolved(std::move(node)));
  } catch (const std::exception& failure) {
    const std::string text = fmt::format("Template {}: {}", path, failure.what());
    self.failed_.emplace(path, text);
    throw std::runtime_error(text);
  }
  return *loaded;
}

std::vector<const SceneObject*> Templates::LoadAll(const std::string& folder) {
  std::vector<const SceneObject*> all;
  for (const std::string& file : Resources::List(folder)) {
    if (!file.ends_with(kExtension)) continue;
    all.push_back(&Load(folder + "/" + file.substr(0, file.size() - kExtension.size())));
  }
  return all;
}

std::unique_ptr<SceneObject> Templates::Build(const Json& node) const {
  NodeHeader header;
  Record::Read(node, header);
  if (header.layer < 0 || header.layer > 31) throw std::runtime_error("a layer is 0 to 31");
  auto object = std::make_unique<SceneObject>();
  object->name = header.name;
  object->tag = header.tag;
  object->layer = header.layer;
  object->SetActive(header.active);
  object->SetLocalPosition(header.position);
  object->SetLocalEuler(header.euler);
  object->SetLocalScale(header.scale);

  const Json components = node.value("components", Json::object());
  if (!components.is_object()) throw std::runtime_error("\"components\" must name each component's kind");
  for (const auto& [kind, members] : components.items()) {
    const auto maker = makers_.find(kind);
    if (maker == makers_.end()) throw std::runtime_error("unknown component " + kind);
    Component& component = object->Attach(maker->second());
    Record::Read(members, component);
    // Read after the members; without "enabled" the component keeps the state it already has.
    component.SetEnabled(members.value("enabled", component.IsEnabled()));
  }
  // Resolved gave every node a "children" array, so at() finds one here.
  for (const Json& child : node.at("children"))
    object->children_.emplace_back(Build(child))->parent_ = object.get();
  return object;
}

}  // namespace plummet
