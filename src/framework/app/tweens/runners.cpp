#include "framework/app/tweens/target.h"
#include "framework/app/tweens/tw.h"
#include "platform/core/log.h"
#include "platform/core/scope.h"

namespace plummet::tw {
namespace {

enum class Clock { Engine, Manual };

// The tweens that were run from actions, oldest first. The ones that have ended are dropped now and then.
struct Registry : Tracked {
  struct Entry {
    Owner target;
    Tween tween;
    Clock clock;
  };

  static Registry& Get() { return Single<Registry>(); }

  std::vector<Entry> entries;
};

Tween Run(const Target& target, const TWAction& action, Clock clock) {
  Registry& registry = Registry::Get();
  const Tween tween = action.ApplyTween(target);
  if (clock == Clock::Manual) tween.SetManual();
  std::erase_if(registry.entries, [](const auto& entry) { return !entry.tween.IsActive(); });
  registry.entries.push_back({target.owner, tween, clock});

  if (ui::Widget* widget = target.widget.Get()) {
    widget->Off(ui::Event::RemovedFromStage, registry);
    widget->On(ui::Event::RemovedFromStage, registry, [owner = target.owner] { StopAllTween(owner); });
  }
  return tween;
}

void KillSilently(Tween tween) { tween.OnKill({}).Kill(); }

}  // namespace

Tween RunTween(ui::Widget& target, const TWAction& action) { return Run(target, action, Clock::Engine); }
Tween RunTween(SceneObject& target, const TWAction& action) { return Run(target, action, Clock::Engine); }
Tween RunTweenX(ui::Widget& target, const TWAction& action) { return Run(target, action, Clock::Manual); }
Tween RunTweenX(SceneObject& target, const TWAction& action) { return Run(target, action, Clock::Manual); }
Tween RunTweenX(RigidBody& target, const TWAction& action) { return Run(target, action, Clock::Manual); }

void UpdateTweenX(float dt) {
  // Gathered first, because a callback may run more.
  std::vector<Tween> manual;
  for (const auto& entry : Registry::Get().entries) {
    if (entry.clock == Clock::Manual) manual.push_back(entry.tween);
  }
  for (const Tween& tween : manual) {
    bool moved = false;
    Guarded([&] {
      tween.GoTo(tween.Elapsed() + dt);
      moved = true;
    });
    // One whose setter fails would fail again in every frame.
    if (!moved || tween.IsComplete()) tween.Kill();
  }
}

void StopAllTween(Owner target) {
  for (const auto& entry : Registry::Get().entries) {
    if (entry.target == target) KillSilently(entry.tween);
  }
}

void ClearAllTween() {
  for (const auto& entry : Registry::Get().entries) KillSilently(entry.tween);
}

}  // namespace plummet::tw
