#pragma once

#include <string>

#include "platform/scene/templates.h"
#include "support/engine_test.h"

namespace plummet {

// An engine in which a test writes its scene objects as template text.
class SceneTest : public EngineTest {
 protected:
  // An object with these components, which are the members of a JSON object without its braces.
  SceneObject& Make(const std::string& components, Vec3 position = Vec3(0), SceneObject* parent = nullptr) {
    SceneObject& object = MakeNode(R"({"components": {)" + components + "}}", parent);
    object.SetLocalPosition(position);
    return object;
  }

  SceneObject& MakeNode(const std::string& node, SceneObject* parent = nullptr) {
    const std::string path = "Made/" + std::to_string(++made_);
    WriteAsset(path + ".json", node);
    return Templates::Instantiate(path, parent);
  }

 private:
  int made_ = 0;
};

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

}  // namespace plummet
