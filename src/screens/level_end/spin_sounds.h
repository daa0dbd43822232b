#pragma once

namespace plummet {

// The sounds of a spin for a multiplier.
struct SpinSounds {
  static constexpr char kStartName[] = "015_mul_start";  // as AudioSys names it
  static constexpr char kStart[] = "Audio/015_mul_start";
  static constexpr char kStop[] = "Audio/016_mul_stop";
};

}  // namespace plummet
