#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/scenes.h"

namespace plummet {

class SceneCallback {
 public:
  using Operation = std::shared_ptr<SceneLoad>;

  virtual ~SceneCallback() = default;
  virtual void OnSceneLoadFailed(const std::string& log) = 0;
  // True lets the scene in as soon as it is ready.
  virtual bool OnSceneLoadStart(const Operation& load) = 0;
  // True when the callback will let the scene in itself.
  virtual bool OnSceneLoadEnd(const Operation& load) = 0;
};

// Answers true for whichever of its two callbacks is set.
class SimpleSceneCallbackImpl : public SceneCallback {
 public:
  void OnSceneLoadFailed(const std::string& log) override;
  bool OnSceneLoadStart(const Operation& load) override;
  bool OnSceneLoadEnd(const Operation& load) override;

  std::function<void(const Operation&)> sceneLoadStart;
  std::function<void(const Operation&)> sceneLoadEnd;
};

// Loads scenes in the background, one at a time, from an object of its own that outlives them.
class SceneHelper : public Component {
 public:
  static constexpr std::string_view TAG = "SceneHelper";

  static SceneHelper& instance();
  static bool isSceneLoading() { return instance().loading_.IsRunning(); }

  // False when the load was refused. `from` names the caller in the log.
  bool LoadSceneAsync(const std::string& sceneName, const std::string& from,
                      std::shared_ptr<SceneCallback> callback = nullptr);

 private:
  RoutineHandle loading_;
};

}  // namespace plummet
