/*
 * Sorts a device into three levels from its graphics vendor, processors and memory, and turns a
 * level into renderer settings. The settings come from a preset number per level or are written
 * one by one.
 */
#include "framework/game/device/device_performance.h"

namespace plummet {
namespace {

using enum DevicePerformanceUtil::DevicePerformanceLevel;

constexpr int kIntegratedGraphicsVendor = 0x8086;

template <class T>
T ByLevel(DevicePerformanceUtil::QualityLevel level, T low, T mid, T high) {
  if (level == Low) return low;
  return level == Mid ? mid : high;
}

}  // namespace

auto DevicePerformanceUtil::GetDevicePerformanceLevel(const DeviceFigures& device) -> DevicePerformanceLevel {
  // These tests come before the memory ones, so a device with four processors is Low however much
  // memory it has.
  if (device.graphicsVendorId == kIntegratedGraphicsVendor || device.processors < 5) return Low;
  if (device.graphicsMemoryMb < 2000 || device.systemMemoryMb < 4000) return Low;
  // High needs both amounts: 8000 MB of graphics memory with 6000 MB of system memory passes the
  // Low tests but gives Mid.
  return device.graphicsMemoryMb >= 6000 && device.systemMemoryMb >= 8000 ? High : Mid;
}

void DevicePerformanceUtil::ModifySettingsBasedOnPerformance(int lowQuality, int midQuality,
                                                             int highQuality) {
  Quality::Get().SetLevel(ByLevel(GetDevicePerformanceLevel(), lowQuality, midQuality, highQuality));
}

void DevicePerformanceUtil::SetQualitySettings(QualityLevel level) {
  using enum Quality::Shadows;
  Quality& quality = Quality::Get();
  quality.pixelLights = ByLevel(level, 2, 4, 4);
  if (level == Low) quality.textureMipLimit = 1;
  quality.antiAliasing = ByLevel(level, 0, 2, 8);
  quality.softParticles = level == High;
  quality.reflectionProbes = level != Low;
  quality.billboardsFaceCameraPosition = level != Low;
  quality.shadows = ByLevel(level, None, HardOnly, All);
  quality.verticalSyncCount = ByLevel(level, 0, 2, 2);
}

}  // namespace plummet
