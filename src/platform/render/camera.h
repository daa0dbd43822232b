#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/numbers/color.h"
#include "platform/scene/component.h"

namespace plummet {

// A view of the world along its object's z axis, over the whole window. Screen points are window pixels
// from the top left, with the distance in front of the camera as their z.
class Camera : public Component {
 public:
  enum class Clear { Depth, Color, Nothing };

  // The newest running camera on an object tagged "MainCamera"; null when there is none.
  static Camera* Main();
  // The running cameras, in the order in which they draw.
  static std::vector<Camera*> All();

  // Width over height.
  float Aspect() const;
  Mat4 WorldToClip() const;
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec3 screen) const;
  Ray RayThrough(Vec2 screen) const;
  bool Shows(int layer) const { return layerMask >> layer & 1; }

  void Describe(Record& member) override;
  void OnEnable() override;
  void OnDisable() override;

  float fieldOfView = 60;  // from top to bottom
  bool orthographic = false;
  float orthographicSize = 5;  // half the height seen
  float nearClip = 0.3f;
  float farClip = 1000;
  Clear clear = Clear::Depth;
  Color background = kBlack;
  uint32_t layerMask = ~0u;
  int order = 0;

 private:
  // Half the width and height seen at a distance.
  Vec2 HalfView(float distance) const;
};

}  // namespace plummet
