/*
 * Runs the stamp's scale tweens, 0.25 s up to 3.5 times its size and 0.3 s back to 1, and calls
 * landed last, about 0.55 s after the start.
 */
#include "screens/stamp.h"

#include "framework/app/sound/audio_manager.h"
#include "framework/app/tweens/tw.h"

namespace plummet {

void Slam(ui::Widget& stamp, std::function<void()> landed) {
  stamp.SetVisible(true);
  tw::RunTween(stamp, tw::Sequence(tw::ScaleTo(0.25f, 3.5f, Ease::OutQuart),
                                   tw::ScaleTo(0.3f, 1, Ease::InQuart), tw::Callback(std::move(landed))));
}

void Thud(ui::Widget& screen) {
  tw::RunTween(screen, tw::Shake(0.5f, 15));
  SAudioManager::PlayUISound(kStampSound);
}

}  // namespace plummet
