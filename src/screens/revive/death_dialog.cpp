#include "screens/revive/death_dialog.h"

#include "platform/ui/tweens.h"

namespace plummet {
namespace {

constexpr float kSecondsOfShards = 0.4f;
constexpr float kDimmingSeconds = 0.2f;

}  // namespace

void DeathDialog::DoShowAnimation() {
  SDialog::DoShowAnimation();
  // The score takes over from the revive offer without a gap.
  if (SDialogManager::dialogCount() > 1) return;

  KillTweens(modalLayer());
  contentPane().GetTransition("pop").Stop();
  contentPane().SetAlpha(0);
  Tween::Wait(this, kSecondsOfShards).OnComplete([this] {
    if (!isOpen()) return;
    ui::TweenFade(*modalLayer(), modalLayerAlpha(), kDimmingSeconds);
    contentPane().GetTransition("pop").Play();
  });
}

}  // namespace plummet
