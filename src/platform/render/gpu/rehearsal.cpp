#include "platform/render/gpu/rehearsal.h"

#include "platform/core/scope.h"
#include "platform/core/time.h"
#include "platform/render/gpu/mesh_painter.h"

namespace plummet {
namespace {

// The first picture of all should not wait for it.
constexpr int kFirstFrame = 10;

struct Rehearsal {
  const Mesh speck{Geometry{{{}, {}, {}}, {0, 1, 2}}};
  // Sides that are not a power of two are a kind of their own.
  const Texture oddPicture{Image(Int2(3))};
  size_t done = 0;
};

}  // namespace

void RehearseMeshPainting() {
  using enum MeshPainter::Shading;
  auto& [speck, oddPicture, done] = Single<Rehearsal>();
  const MeshPainter::Batch mixes[] = {
      {.mesh = &speck, .shading = PerVertex},
      {.mesh = &speck, .shading = PerPixel},
      {.mesh = &speck, .picture = &oddPicture, .shading = PerPixel},
      {.mesh = &speck, .picture = &oddPicture, .shading = PerPixel, .onTop = true},
      {.mesh = &speck, .shading = Unlit},
      {.mesh = &speck, .shading = Unlit, .blended = true},
      {.mesh = &speck, .picture = &oddPicture, .shading = Unlit, .blended = true},
  };
  if (Time::Frame() < kFirstFrame) return;
  // Then the pictures that were loaded, a frame each: a dialog that shows many, as the shop does, would
  // otherwise stall on them all at once.
  if (done == std::size(mixes)) {
    Texture::UploadOneLoaded();
    return;
  }

  MeshPainter& painter = Single<MeshPainter>();
  painter.Begin({});
  painter.Paint(mixes[done++], {MeshPainter::Copy{}});
  painter.End();
}

}  // namespace plummet
