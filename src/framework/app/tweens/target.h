#pragma once

#include <optional>

#include "framework/app/tweens/action.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/object_tweens.h"
#include "platform/tween/motion.h"
#include "platform/ui/widget.h"

namespace plummet::tw {

// What an action runs on. It shows the properties of all three kinds as vectors, so that one body can animate
// any of them; a single number fills the whole vector.
class Target {
 public:
  Target(ui::Widget& target) : owner(target), widget(target) {}
  Target(SceneObject& target) : owner(target), object(target) {}
  Target(RigidBody& target) : owner(target), body(target) {}

  Moved Position() const;
  // These are for widgets and scene objects only.
  Moved WorldPosition() const;
  // A widget's one rotation turns about z.
  Turned WorldRotation() const;
  Moved Scale() const;
  Moved Rotation(Axis axis) const;
  Moved Alpha() const;

  void Remove() const;

  Owner owner;
  // One of them is set.
  Handle<ui::Widget> widget;
  Handle<SceneObject> object;
  Handle<RigidBody> body;
};

// An action that a rigid body can only sit out.
TWAction UnlessBody(float duration, Ease ease, TWAction::Build build);

}  // namespace plummet::tw
