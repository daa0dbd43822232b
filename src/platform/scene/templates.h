#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/data/json_fwd.h"
#include "platform/core/scope.h"
#include "platform/scene/scene_object.h"

namespace plummet {

// Scene objects described by resources and copied into the game. The resource `<path>.json` is one node:
//
//   {"name": "Ball", "tag": "", "layer": 0, "active": true,
//    "position": [0, 0, 0], "euler": [0, 0, 0], "scale": [1, 1, 1],
//    "components": {"Collider": {"enabled": true, ...its own members}}, "children": [...nodes]}
//
// A node with "base": "<path>" starts from that template and is merged over it, child by child's name.
class Templates {
 public:
  // Lets templates name the component T.
  template <class T>
  static void Register(std::string name) {
    Single<Templates>().makers_[std::move(name)] = &SceneObject::MakeComponent<T>;
  }

  // Read once and kept. A missing or malformed template throws, naming the path; asked for again, it throws
  // the same as a failure said.
  static const SceneObject& Load(const std::string& path);
  // Every template in a folder, in the order of their names.
  static std::vector<const SceneObject*> LoadAll(const std::string& folder);
  static bool Exists(const std::string& path);

  static SceneObject& Instantiate(const std::string& path, SceneObject* parent = nullptr) {
    return Load(path).Clone(parent);
  }

 private:
  std::unique_ptr<SceneObject> Build(const Json& node) const;

  std::map<std::string, std::unique_ptr<Component> (*)()> makers_;
  std::map<std::string, std::unique_ptr<SceneObject>> loaded_;
  std::map<std::string, std::string> failed_;
};

}  // namespace plummet
