#pragma once

#include <cstdint>

namespace plummet {

// Every clock the game may read. Nothing else asks the system for the time, so that a driven run repeats.
class Time {
 public:
  static constexpr float kPhysicsStep = 1.0f / 60;

  // Seconds that this frame stands for; inside a physics step, the step's length. Time is never scaled.
  static float Delta();
  // Seconds of frame time since the start; time in the background does not count.
  static double Now();
  static int64_t Frame();

  // The device's clock. Any thread may read it.
  static int64_t UnixMillis();
  // The local zone's standard offset from UTC in seconds, east positive, without daylight saving.
  static int StandardUtcOffset();

  // For the engine: a new frame, and the length reported while physics steps run.
  static void BeginFrame(float seconds);
  static void SetDelta(float seconds);
  // For the engine: from now on the device's clock starts here and moves only with frames and Skip.
  static void DriveDeviceClock(int64_t unixSeconds);
  static bool IsDriven();
  static void Skip(double seconds);
  static void Reset();
};

}  // namespace plummet
