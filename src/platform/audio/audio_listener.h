#pragma once

#include <vector>

namespace plummet {

// The player's ears. Without a sound device, and in a driven run, the game plays on in silence.
class AudioListener {
 public:
  static constexpr int kLoopbackRate = 44100;

  // Holds every sound where it is, except those of sources that ignore the pause.
  static void SetPaused(bool paused);
  static bool IsPaused();

  // Sends the sounds that start from now on to Hear instead of a device.
  static void OpenLoopback();
  // The next stretch of the loopback's mix, in mono.
  static std::vector<float> Hear(float seconds);

  // For the engine: once a frame, and when the application leaves and returns.
  static void Update(float seconds);
  static void SetSuspended(bool suspended);
};

}  // namespace plummet
