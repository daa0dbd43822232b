#pragma once

#include "platform/core/numbers/math.h"
#include "platform/scene/component.h"

namespace plummet {

// Lays the object's picture over the faces that a cut opens: each face is fitted into one area of it.
class UvMapper : public Component {
 public:
  // `onFace` runs from 0 to 1 each way over the face.
  Vec2 Map(Vec2 onFace) const { return area.position + onFace * area.size; }

  void Describe(Record& member) override;

  Rect area{{0, 0}, {1, 1}};
};

}  // namespace plummet
