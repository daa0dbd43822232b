#pragma once

#include "platform/scene/scene_object.h"

// A model stage is a root object whose children are shown inside the UI. They are no part of the world:
// no camera draws them and nothing touches them.
namespace plummet {

inline constexpr int kModelStageLayer = 31;

inline SceneObject& CreateModelStage() {
  SceneObject& stage = SceneObject::Create("Model stage");
  stage.layer = kModelStageLayer;
  stage.KeepAcrossScenes();
  return stage;
}

inline bool IsOnModelStage(const SceneObject& object) {
  return object.Parent() ? IsOnModelStage(*object.Parent()) : object.layer == kModelStageLayer;
}

}  // namespace plummet
