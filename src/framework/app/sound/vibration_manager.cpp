/*
 * Passes vibration requests on to Haptics once the platform, the saved switch and, for keyed
 * requests, the play limits allow them. The static calls reach the component through the handle
 * that OnCreate fills, and OnUpdate feeds the frame time to the limits.
 */
#include "framework/app/sound/vibration_manager.h"

#include "framework/app/util/util.h"
#include "platform/audio/haptics.h"
#include "platform/core/time.h"

namespace plummet {

SVibrationManager& SVibrationManager::instance() { return *Single<Handle<SVibrationManager>>(); }

void SVibrationManager::OnCreate() { Single<Handle<SVibrationManager>>() = this; }
void SVibrationManager::OnStart() { Haptics::Prepare(); }
void SVibrationManager::OnUpdate() { limits_.Update(Time::Delta()); }
void SVibrationManager::OnDestroy() { Haptics::Release(); }

void SVibrationManager::ShortVibrate() {
  // The switch is not tested here because the overload tests it.
  if (Util::IsAndroid()) ShortVibrate(Haptics::kLightMs);
  if (Util::IsIOS() && instance().isVibrationOpen()) Haptics::LightImpact();
}

void SVibrationManager::ShortVibrate(int milliseconds) {
  if (Util::IsAndroid() && instance().isVibrationOpen()) Haptics::Vibrate(milliseconds);
}

void SVibrationManager::LongVibrate() {
  if (instance().isVibrationOpen()) Haptics::Vibrate();
}

void SVibrationManager::ShortVibrateLimit(const std::string& key, float duration, int limit) {
  instance().DoShortVibrateLimit(key, duration, limit);
}

void SVibrationManager::DoShortVibrateLimit(const std::string& key, float duration, int limit) {
  // The switch is tested first, so a request made while it is off uses up no play of the key.
  if (isVibrationOpen() && limits_.Take(key, duration, limit)) Haptics::Vibrate();
}

}  // namespace plummet
