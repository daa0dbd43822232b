#pragma once

#include "platform/render/quality.h"

namespace plummet {

// Ranks the device, and sets the renderer's quality to match.
class DevicePerformanceUtil {
 public:
  enum class DevicePerformanceLevel { Low, Mid, High };
  using QualityLevel = DevicePerformanceLevel;

  static DevicePerformanceLevel GetDevicePerformanceLevel(
      const DeviceFigures& device = DeviceFigures::Read());
  // Applies the engine's preset that is given for the device's level.
  static void ModifySettingsBasedOnPerformance(int lowQuality, int midQuality, int highQuality);
  static void ModifySettingsBasedOnPerformance() { SetQualitySettings(GetDevicePerformanceLevel()); }
  static void SetQualitySettings(QualityLevel level);
};

}  // namespace plummet
