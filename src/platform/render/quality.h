#pragma once

#include "platform/core/scope.h"

namespace plummet {

// How much the renderer may spend. It has one light and no shadows, probes or soft particles, and the loop
// keeps its own pace, so only multisampling, the mip limit and the billboards' facing change the picture.
struct Quality {
  enum class Shadows { None, HardOnly, All };

  static Quality& Get() { return Single<Quality>(); }
  // Takes the preset 0 (plainest) to 2 (finest); others are clamped.
  void SetLevel(int preset);

  int level = 2;
  int pixelLights = 4;
  int textureMipLimit = 0;  // how many of a texture's finest levels go unused
  int antiAliasing = 4;     // samples a pixel
  bool softParticles = false;
  bool reflectionProbes = false;
  bool billboardsFaceCameraPosition = false;
  Shadows shadows = Shadows::None;
  int verticalSyncCount = 0;
};

// The figures of the machine. Reading them opens the display.
struct DeviceFigures {
  static DeviceFigures Read();

  int graphicsVendorId = 0;  // the PCI id; 0 when unknown
  int graphicsMemoryMb = 0;  // 0 when the driver does not tell
  int processors = 0;
  int systemMemoryMb = 0;
};

}  // namespace plummet
