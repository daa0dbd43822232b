#pragma once

namespace plummet {

// Vibration, on whatever device can rumble. Each one is written to the journal, felt or not.
class Haptics {
 public:
  static constexpr int kLightMs = 20;
  static constexpr int kDefaultMs = 400;

  // Optional: the first vibration finds the device too, and the end of the run lets it go.
  static void Prepare();
  static void Release();

  static void Vibrate(int milliseconds = kDefaultMs);
  // A short, soft tap.
  static void LightImpact();
};

}  // namespace plummet
