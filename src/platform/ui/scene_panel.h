#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/ui/panel.h"

namespace plummet::ui {

// Shows a full-screen component for as long as its scene object lives, and hides it while that is inactive.
// Templates name it "ScenePanel".
class ScenePanel : public Component {
 public:
  std::string package;
  std::string item;
  // On the stage's backdrop, behind the 3D scene, and not on its root.
  bool behind = false;

  // Made on first use, so a neighbour may ask for it in its own OnCreate.
  Panel& Content();

  void Describe(Record& member) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Handle<Panel> content_;
};

}  // namespace plummet::ui
