#pragma once

#include "platform/core/numbers/color.h"
#include "platform/scene/component.h"

namespace plummet {

struct Sunshine {
  Vec3 toSun;
  Vec3 sun;
  Vec3 ambient;
};

// The one light of a scene. It shines along its object's z axis, on the world and on models in the UI.
class SunLight : public Component {
 public:
  // That of the newest running light; without one, daylight from above.
  static Sunshine Current();

  void Describe(Record& member) override;
  void OnEnable() override;
  void OnDisable() override;

  Color color{0.48f, 0.47f, 0.44f};
  Color ambient{0.56f, 0.57f, 0.62f};
};

}  // namespace plummet
