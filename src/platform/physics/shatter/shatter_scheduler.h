#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace plummet {

// Spreads the cost of shattering: each frame it sends the message "Shatter", with its point as a Vec3, to
// the object that has waited longest.
class ShatterScheduler : public Component {
 public:
  void AddTask(SceneObject& object, Vec3 point) { tasks_.push_back({object, point}); }

  void OnUpdate() override;

 private:
  struct Task {
    Handle<SceneObject> object;
    Vec3 point;
  };

  std::vector<Task> tasks_;
};

}  // namespace plummet
