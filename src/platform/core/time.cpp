/*
 * Holds the frame clocks in atomics. BeginFrame moves them on, and a driven device clock is worked
 * out from them instead of being read from the system.
 */
#include "platform/core/time.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

namespace plummet {
namespace {

// Atomic and outside the application scope, because the native layer's threads read the clocks too.
constinit std::atomic<float> delta = 0;
constinit std::atomic<double> now = 0;
constinit std::atomic<int64_t> frame = 0;
constinit std::atomic<bool> driven = false;
constinit std::atomic<int64_t> drivenFromMillis = 0;

}  // namespace

float Time::Delta() { return delta; }
double Time::Now() { return now; }
int64_t Time::Frame() { return frame; }
bool Time::IsDriven() { return driven; }

int64_t Time::UnixMillis() {
  using namespace std::chrono;
  if (driven) return drivenFromMillis + std::llround(now * 1000);
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int Time::StandardUtcOffset() {
  tzset();
  // The C library's timezone counts seconds west of UTC, so one hour east is -3600 there and 3600
  // here.
  return static_cast<int>(-timezone);
}

void Time::BeginFrame(float seconds) {
  delta = seconds;
  now = now + seconds;
  ++frame;
}

void Time::SetDelta(float seconds) { delta = seconds; }

void Time::DriveDeviceClock(int64_t unixSeconds) {
  // Takes off the frame time already passed: with now at 2 and a start of 100 it stores 98000, and
  // UnixMillis adds the 2000 back.
  drivenFromMillis = unixSeconds * 1000 - std::llround(now * 1000);
  // Set last, so a thread that sees it also sees the new start.
  driven = true;
}

void Time::Skip(double seconds) { drivenFromMillis += std::llround(seconds * 1000); }

void Time::Reset() {
  delta = 0;
  now = 0;
  frame = 0;
  driven = false;
}

}  // namespace plummet
