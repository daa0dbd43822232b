#pragma once

#include "platform/scene/scene_object.h"
#include "platform/ui/widget.h"

namespace plummet::ui {

// Shows a scene object inside the UI, in its place among the widgets and clipped by the panels around it.
// The object's world is the widget's: the origin is the top left, one scene unit is one UI unit, and y is
// up, so the centre is (width / 2, -height / 2, 0).
class ModelView : public Widget {
 public:
  std::string_view Kind() const override { return "model"; }

  // Takes the object out of the world, keeping its local placement. It is destroyed when it is replaced and
  // when the widget is disposed.
  void SetModel(SceneObject* model);
  SceneObject* Model() const { return model_.Get(); }

 protected:
  void Paint(const Brush& brush) override;
  void DisposeContent() override;

 private:
  Handle<SceneObject> stage_;
  Handle<SceneObject> model_;
};

}  // namespace plummet::ui
