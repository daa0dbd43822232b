#include "platform/engine/rehearsal.h"

#include <chrono>

#include "platform/core/scope.h"
#include "platform/core/time.h"
#include "platform/render/gpu/mesh_painter.h"
#include "platform/ui/paint/painter.h"

namespace plummet {
namespace {

using Clock = std::chrono::steady_clock;

// The first picture of all should not wait for it.
constexpr int kFirstFrame = 10;
// What a frame may spend on it beyond its first mix or picture, so that no frame carries many.
constexpr auto kBudget = std::chrono::milliseconds(3);

struct Rehearsal {
  const std::vector<MeshPainter::Mix> meshMixes = MeshPainter::AllMixes();
  const std::vector<ui::Painter::Mix> uiMixes = ui::Painter::AllMixes();
  size_t done = 0;

  // False once every mix has been drawn.
  bool DrawNext() {
    if (done < meshMixes.size()) {
      Single<MeshPainter>().Rehearse(meshMixes[done++]);
    } else if (done < meshMixes.size() + uiMixes.size()) {
      ui::Painter::Get().Rehearse(uiMixes[done++ - meshMixes.size()]);
    } else {
      return false;
    }
    return true;
  }
};

}  // namespace

void Rehearse() {
  if (Time::Frame() < kFirstFrame) return;
  Rehearsal& rehearsal = Single<Rehearsal>();
  const auto start = Clock::now();
  do {
    if (Mixes::Get().IsRehearsed()) {
      if (!Texture::UploadOneLoaded()) return;
    } else if (!rehearsal.DrawNext()) {
      Mixes::Get().EndRehearsal();
    }
  } while (Clock::now() - start < kBudget);
}

}  // namespace plummet
