/*
 * Passes each call on to the one Mixer. The two setters follow their flag with an update of zero
 * seconds, which holds or releases the channels at once without moving any sound's time forward.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/mixer.h"
#include "platform/core/scope.h"

namespace plummet {

void AudioListener::SetPaused(bool paused) {
  Single<Mixer>().listenerPaused = paused;
  Update(0);
}

void AudioListener::SetSuspended(bool suspended) {
  Single<Mixer>().suspended = suspended;
  Update(0);
}

bool AudioListener::IsPaused() { return Single<Mixer>().listenerPaused; }
void AudioListener::OpenLoopback() { Single<Mixer>().OpenLoopback(); }
std::vector<float> AudioListener::Hear(float seconds) { return Single<Mixer>().Hear(seconds); }
void AudioListener::Update(float seconds) { Single<Mixer>().Update(seconds); }

}  // namespace plummet
