#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/numbers/color.h"

namespace plummet {

class Record;
class Texture;

// How a surface looks. The scene's shaders are listed in docs/scene-templates.md; the UI has its own.
struct Material {
  static constexpr int kOpaqueQueue = 2000;
  static constexpr int kBlendedQueue = 3000;

  Material() = default;
  explicit Material(std::string shader) : shader(std::move(shader)) {}

  // The resource "<path>.json", read once and shared. A missing or malformed one throws, naming it.
  static std::shared_ptr<const Material> Load(const std::string& path);

  // Named colours, such as "_DepthColor". One that was never set reads as the main colour.
  Color GetColor(const std::string& name) const;
  void SetColor(const std::string& name, Color value) { colors[name] = value; }

  bool IsBlended() const { return shader == "blended" || shader == "additive"; }
  // Lower queues are drawn first.
  int Queue() const { return renderQueue.value_or(IsBlended() ? kBlendedQueue : kOpaqueQueue); }

  void Describe(Record& member);

  std::string shader = "lit";
  Color color;
  std::map<std::string, Color> colors;
  std::optional<int> renderQueue;
  bool onTop = false;  // nothing from a lower queue hides it; for convex meshes
  std::shared_ptr<const Texture> texture;
  float gloss = 0.15f;      // strength of the highlight
  float rim = 0.1f;         // light on the edges that turn away from the viewer
  float glow = 0;           // share of the colour that shows whatever the light
  Vec2 depthRange{12, 30};  // how far below the camera "_DepthColor" begins and is full
};

}  // namespace plummet
