#pragma once

#include <string>

#include "framework/app/sound/play_limits.h"
#include "framework/app/sound/saved_switch.h"
#include "platform/scene/component.h"

namespace plummet {

// The game's vibrations, with the player's switch for them. It lives on the application root's object.
class SVibrationManager : public Component {
 public:
  static constexpr char S_PREF_VIBRATION_OPEN[] = "S_PREF_VIBRATION_OPEN";

  // Throws before the boot.
  static SVibrationManager& instance();

  bool isVibrationOpen() const { return switch_.IsOn(); }
  void isVibrationOpen(bool on) { switch_.Turn(on); }

  // A light tap, on phones only.
  static void ShortVibrate();
  // On Android only: the other platforms have no vibration of a chosen length.
  static void ShortVibrate(int milliseconds);
  static void LongVibrate();
  // At most `limit` at once under the key, and one more each `duration`.
  static void ShortVibrateLimit(const std::string& key, float duration, int limit);
  // The switch is read at each vibration, so there is nothing to bring up to date.
  void DoUpdateVibration() {}

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void DoShortVibrateLimit(const std::string& key, float duration, int limit);

  SavedSwitch switch_{S_PREF_VIBRATION_OPEN};
  PlayLimits limits_;
};

}  // namespace plummet
