#pragma once

#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace plummet {

// A flat UI made of scene objects, as opposed to the widgets of platform/ui. It holds its object in front of
// an orthographic camera, scaled so that the reference width spans the window, with (0, 0) in the middle.
class Canvas : public Component {
 public:
  Handle<Camera> camera;
  Vec2 referenceSize{750, 1334};

  // The CanvasTarget below it that is drawn last at these window pixels; null for none.
  SceneObject* ObjectAt(Vec2 pixels) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
};

// Lets the finger hit an object of a canvas: a box about the object's origin, in its own units.
class CanvasTarget : public Component {
 public:
  Vec2 size{100, 100};

  void Describe(Record& member) override;
};

// The topmost target of all running canvases.
SceneObject* CanvasObjectAt(Vec2 pixels);

}  // namespace plummet
