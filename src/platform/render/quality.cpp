/*
 * Sets the cost of drawing from a preset, and gathers the machine's figures from the display, the
 * driver and SDL.
 */
#include "platform/render/quality.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "platform/render/gpu/gl.h"

namespace plummet {
namespace {

int VendorId(const std::string& vendor) {
  struct Known {
    const char* name;
    int id;
  };
  constexpr std::array<Known, 6> kVendors{{{"Intel", 0x8086},
                                           {"NVIDIA", 0x10de},
                                           {"AMD", 0x1002},
                                           {"ATI", 0x1002},
                                           {"ARM", 0x13b5},
                                           {"Qualcomm", 0x5143}}};
  for (const auto& [name, id] : kVendors) {
    // Matches the start of the name, with case, so longer vendor strings are recognised too.
    if (vendor.starts_with(name)) return id;
  }
  return 0;
}

int GraphicsMemoryMb() {
  constexpr GLenum kDedicatedKilobytes = 0x9047;
  GLint kilobytes = 0;
  // Drivers without the extension do not know this query, so the figure stays 0.
  if (SDL_GL_ExtensionSupported("GL_NVX_gpu_memory_info")) glGetIntegerv(kDedicatedKilobytes, &kilobytes);
  return kilobytes / 1024;
}

}  // namespace

void Quality::SetLevel(int preset) {
  level = std::clamp(preset, 0, 2);
  // Levels 0, 1 and 2 give 0, 2 and 4 samples.
  antiAliasing = 2 * level;
  textureMipLimit = level == 0 ? 1 : 0;
}

DeviceFigures DeviceFigures::Read() {
  // Braces evaluate from left to right, so the display is open before the memory query needs its
  // context.
  return {VendorId(Display::Get().Vendor()), GraphicsMemoryMb(), SDL_GetCPUCount(), SDL_GetSystemRAM()};
}

}  // namespace plummet
