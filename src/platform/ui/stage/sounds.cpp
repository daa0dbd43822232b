#include "platform/audio/audio_source.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/packages.h"
#include "platform/ui/stage.h"

namespace plummet::ui {
namespace {

struct Speaker {
  AudioSource& Source() {
    if (!source) {
      SceneObject& object = SceneObject::Create("UI sounds");
      object.KeepAcrossScenes();
      source = object.Add<AudioSource>();
      // The listener is paused while a dialog is open, which is just when the UI is heard.
      source->ignoreListenerPause = true;
    }
    return *source;
  }

  Handle<AudioSource> source;
};

}  // namespace

bool Stage::IsSoundOn() { return Get().soundOn_; }
void Stage::SetSoundOn(bool on) { Get().soundOn_ = on; }

void Stage::PlaySound(std::string_view url, float volume) {
  const auto path = Packages::SoundPath(url);
  if (!path) return LogError("No UI sound " + std::string(url));
  if (IsSoundOn()) Single<Speaker>().Source().PlayOneShot(AudioClip::Load(*path), volume);
}

}  // namespace plummet::ui
