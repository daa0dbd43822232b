#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/core/numbers/color.h"
#include "platform/render/mesh/mesh.h"
#include "platform/render/texture.h"
#include "platform/render/view.h"

namespace plummet {

// Hands meshes to GL, many copies at a time.
class MeshPainter {
 public:
  enum class Shading { PerVertex, PerPixel, Unlit };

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

  MeshPainter();
  ~MeshPainter();

  static void ClearColor(Color color);
  // All of it, whatever the scissor.
  static void ClearDepth();

  void Begin(const View& view) { view_ = view; }
  void Paint(const Batch& batch, const std::vector<Copy>& copies);
  void End();

 private:
  struct Shader;

  void Bind(const Mesh& mesh, const std::vector<Copy>& copies);

  View view_;
  std::array<std::unique_ptr<Shader>, 3> shaders_;  // by shading, each built when first needed
  Texture white_;
};

}  // namespace plummet
