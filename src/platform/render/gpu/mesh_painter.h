#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/numbers/color.h"
#include "platform/render/gpu/mixes.h"
#include "platform/render/mesh/mesh.h"
#include "platform/render/texture.h"
#include "platform/render/view.h"

namespace plummet {

// Hands meshes to GL, many copies at a time.
class MeshPainter {
 public:
  enum class Shading { PerVertex, PerPixel, Unlit };
  static constexpr std::array kAllShadings{Shading::PerVertex, Shading::PerPixel, Shading::Unlit};

  // What the copies of one call have in common.
  struct Batch {
    const Mesh* mesh;
    const Texture* picture;
    Shading shading;
    bool blended;
    bool onTop;

    bool operator==(const Batch&) const = default;
  };

  struct Copy {
    std::array<Vec4, 3> toWorld;  // rows
    Vec4 tint;
    Vec4 finish;  // gloss, rim, glow, and how much it covers what is behind (0 only adds light)
  };

  // What a call draws with, as the driver sees it.
  struct Mix {
    Shading shading;
    std::optional<Sides> picture;  // none where the shader reads no picture
    bool blended;
    bool onTop;
    bool fading;  // solid, but under a view that fades it

    auto operator<=>(const Mix&) const = default;
    std::string Name() const;
  };

  MeshPainter();
  ~MeshPainter();

  // Every mix that Paint can draw.
  static std::vector<Mix> AllMixes();
  // Draws nothing that shows, in that mix.
  void Rehearse(const Mix& mix);

  static void ClearColor(Color color);
  // All of it, whatever the scissor.
  static void ClearDepth();

  void Begin(const View& view) { view_ = view; }
  void Paint(const Batch& batch, const std::vector<Copy>& copies);
  void End();

 private:
  struct Shader;

  static Mix MixOf(const Batch& batch, Sides picture, float alpha);
  void Bind(const Mesh& mesh, const std::vector<Copy>& copies);

  View view_;
  std::array<std::unique_ptr<Shader>, 3> shaders_;  // by shading, each built when first needed
  Texture white_;
  MixRecord<Mix> drawn_;
  // For rehearsals: a mesh of one point, and a picture of each kind.
  Mesh speck_{Geometry{{{}, {}, {}}, {0, 1, 2}}};
  std::map<Sides, Texture> blanks_;
};

}  // namespace plummet
