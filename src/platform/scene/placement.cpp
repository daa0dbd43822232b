/*
 * Stores placement relative to the parent and works out the world matrix only when it is asked
 * for. The setters mark an object and all below it as moved, and ToWorld recomputes what is
 * marked. World setters convert to local values first.
 */
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/scene_object.h"

namespace plummet {

void SceneObject::SetLocalPosition(Vec3 position) {
  position_ = position;
  MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  rotation_ = rotation;
  MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  MarkMoved();
}

Quat SceneObject::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }

Vec3 SceneObject::Scale() const { return parent_ ? parent_->Scale() * scale_ : scale_; }

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
  // For a unit quaternion the conjugate is the inverse, so this takes the parent's turn away.
  // Normalizing keeps rounding errors from building up.
  SetLocalRotation(glm::normalize(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation));
}

Vec3 SceneObject::PointToLocal(Vec3 world) const {
  return glm::inverse(glm::mat3(ToWorld())) * (world - Position());
}

const Mat4& SceneObject::ToWorld() const {
  if (moved_) {
    Mat4 local = glm::mat4_cast(rotation_);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
    local[3] = Vec4(position_, 1);
    // This also clears the parent's mark, so an unmarked object has no marked ancestor. MarkMoved
    // relies on that when it stops early.
    toWorld_ = parent_ ? parent_->ToWorld() * local : local;
    moved_ = false;
  }
  return toWorld_;
}

// Everything below a moved object is already marked, so hidden rings cost nothing while the tower turns.
void SceneObject::MarkMoved() {
  if (moved_) return;
  moved_ = true;
  for (const Owned& child : children_) child->MarkMoved();
}

}  // namespace plummet
