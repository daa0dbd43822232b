/*
 * Drives a single rumble motor that is found on first use and kept until Release. Every vibration
 * goes through Motor::Run, which writes the journal before it looks for a device, so the entry is
 * made on silent machines too.
 */
#include "platform/audio/haptics.h"

#include <SDL.h>

#include <optional>
#include <utility>

#include "platform/core/journal.h"
#include "platform/core/scope.h"
#include "platform/core/time.h"

namespace plummet {
namespace {

// The first device that can rumble, if there is one.
class Motor {
 public:
  // In a driven run the haptic subsystem is not even started, and the destructor then leaves it
  // alone.
  Motor() : started_(!Time::IsDriven() && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
    for (int index = 0; started_ && !device_ && index < SDL_NumHaptics(); ++index) {
      device_ = SDL_HapticOpen(index);
      // A device that cannot rumble is closed and set back to null, which lets the loop try the
      // next.
      if (device_ && SDL_HapticRumbleInit(device_) != 0) SDL_HapticClose(std::exchange(device_, nullptr));
    }
  }
  Motor(const Motor&) = delete;
  ~Motor() {
    if (device_) SDL_HapticClose(device_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  void Run(float strength, int milliseconds) {
    Journal::Add({.kind = Journal::Entry::Kind::Vibrate, .ms = milliseconds});
    if (device_ && milliseconds > 0)
      SDL_HapticRumblePlay(device_, strength, static_cast<Uint32>(milliseconds));
  }

 private:
  bool started_;
  SDL_Haptic* device_ = nullptr;
};

Motor& TheMotor() {
  // Being optional, the motor can be destroyed early by Release; a later vibration makes a new
  // one.
  auto& motor = Single<std::optional<Motor>>();
  return motor ? *motor : motor.emplace();
}

}  // namespace

void Haptics::Prepare() { TheMotor(); }

void Haptics::Release() {
  if (auto* motor = SingleIfMade<std::optional<Motor>>()) motor->reset();
}

void Haptics::Vibrate(int milliseconds) { TheMotor().Run(1, milliseconds); }
void Haptics::LightImpact() { TheMotor().Run(0.4f, kLightMs); }

}  // namespace plummet
