#pragma once

#include <memory>
#include <string>

namespace plummet {

// A scene on its way. Progress stops at kReady until activation is allowed, and is 1 once the scene stands.
struct SceneLoad {
  static constexpr float kReady = 0.9f;

  float progress = 0;
  bool allowActivation = true;
  // Why the scene cannot be made; the load then ends where it is.
  std::string failure;

  bool IsDone() const { return progress >= 1; }
};

// A scene is the template "Scenes/<name>", whose children become the world's root objects. Its member
// "preload" lists the templates that a background load reads ahead of time.
class Scenes {
 public:
  // Replaces the current scene now. Objects kept across scenes stay.
  static void Open(const std::string& name);
  // Reads a little each frame, and replaces the current scene when ready and allowed. Null for no such scene.
  static std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name);
  // Empty before the first scene.
  static const std::string& Current();
};

}  // namespace plummet
