/*
 * Boots the framework once and then runs it frame by frame. CheckInit brings up saves, clock, root
 * object and presenters; from then on the component on the root object calls Update, which
 * advances timer, hooks, presenters, clock, saves and tweens in a fixed order. The running state
 * is worked out afresh from a flag, a pause count and a tag, while listeners hear only of changes
 * that UpdateRunningState finds against the last published value.
 */
#include "framework/app/root/player.h"

#include "framework/app/root/needs.h"
#include "framework/app/root/presenter.h"
#include "framework/app/saves/data_manager.h"
#include "framework/app/sound/audio_manager.h"
#include "framework/app/sound/vibration_manager.h"
#include "framework/app/time/game_clock.h"
#include "framework/app/tweens/tw.h"
#include "platform/core/application.h"
#include "platform/core/port.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"

namespace plummet {
namespace {

constexpr int kFrameRate = 60;
constexpr int kTweenCapacity = 750;
constexpr int kSequenceCapacity = 300;

// Hands the engine's frames and resumes to the root. The data manager sees to pause and quit by itself.
class SPlayerComponent : public Component {
  void OnUpdate() override { SPlayer::instance().Update(); }

  void OnPause(bool paused) override {
    if (paused) return;
    // Dirty records fall due at once, but still go out one a frame.
    SDataManager::SaveAllDataOnFrame();
    SDateManager::instance().EnterForeground();
  }
};

void CreateRootObject() {
  SceneObject& root = SceneObject::Create("[GPlayer]");
  root.KeepAcrossScenes();
  root.Add<SPlayerComponent>();
  root.Add<SAudioManager>();
  root.Add<SVibrationManager>();
}

// A presenter's hook that fails would fail again in every frame, so it is not called again.
template <class Hook>
void CallUnlessFailed(std::set<const SPresenter*>& failed, SPresenter& presenter, Hook hook) {
  // Failures are kept per hook: a presenter whose Update threw still gets its second ticks.
  if (failed.contains(&presenter)) return;
  try {
    hook(presenter);
  } catch (const std::exception& failure) {
    failed.insert(&presenter);
    LogFailure(failure);
  }
}

}  // namespace

SPlayer::SPlayer() = default;
SPlayer::~SPlayer() = default;

void SPlayer::CheckInit() {
  // The flag goes up before the work, so a CheckInit from inside a hook returns at once.
  if (std::exchange(isInit_, true)) return;
  Application::Get().keepScreenOn = true;
  Application::Get().targetFrameRate = kFrameRate;
  if (auto* queue = Port<MainThreadQueue>::Find()) queue->Create();
  SDataManager::instance().CheckInit();
  SetUpClock();
  CreateRootObject();
  ReserveTweens(kTweenCapacity, kSequenceCapacity);

  LoadAllPresenter();
  // Each pass takes a new snapshot: a presenter added during OnAwake misses that pass but still
  // gets OnInit and OnEnter.
  for (SPresenter* presenter : Presenters()) presenter->OnAwake();
  for (SPresenter* presenter : Presenters()) presenter->OnInit();
  for (SPresenter* presenter : Presenters()) presenter->OnEnter();
  isInitAllPresenter_ = true;
}

// Each step stands alone, so that one that fails leaves the rest of the frame to run.
void SPlayer::Update() {
  if (!isInit_) return;
  const float dt = Time::Delta();
  sinceSecondTick_ += dt;
  timer_.Update(dt);
  updateHooks_.Emit();
  listener_.EmitEvent(EventType::OnUpdate);
  for (SPresenter* presenter : Presenters()) {
    CallUnlessFailed(failedUpdates_, *presenter, [dt](SPresenter& each) { each.Update(dt); });
  }
  Guarded([] { SDateManager::instance().Update(); });
  if (sinceSecondTick_ >= 1) TickSecond();
  Guarded([] { SDataManager::Update(); });
  if (isRunning()) Guarded([dt] { tw::UpdateTweenX(dt); });
}

void SPlayer::TickSecond() {
  // Keeps the remainder: 1.25 leaves 0.25. A frame of 3.5 seconds leaves 2.5, and the next frames
  // tick once each until less than a second is left.
  sinceSecondTick_ -= 1;
  if (isInitAllPresenter_) {
    for (SPresenter* presenter : Presenters()) {
      CallUnlessFailed(failedTicks_, *presenter, [](SPresenter& each) { each.OnSecondTick(); });
    }
  }
  listener_.EmitEvent(EventType::OnSecondTick);
}

void SPlayer::OnGameInitFinish() {
  // Set before the event, so a callback that registers another during it has that one called at
  // once.
  isGameInitFinish_ = true;
  listener_.EmitEvent(EventType::OnGameInitFinish);
}

void SPlayer::Listener::OnGameInitFinish(Owner owner, Callback callback) {
  if (instance().isGameInitFinish_) return callback();
  Add(owner, EventType::OnGameInitFinish, std::move(callback));
}

void SPlayer::AddUpdate(Owner owner, std::function<void()> hook) {
  if (!hook) return;
  RemoveUpdate(owner);
  instance().updateHooks_.Connect(owner, std::move(hook));
}

bool SPlayer::isRunning() {
  const SPlayer& self = instance();
  // Pauses nest: after two AddPauseGame calls, one CostPauseGame leaves the count at 1 and the
  // game stopped.
  return self.runFlag_ && self.pauseCount_ <= 0 && !self.pauseTag_;
}

void SPlayer::isRunning(bool running) {
  instance().runFlag_ = running;
  UpdateRunningState();
}

void SPlayer::UpdateRunningState() {
  const bool running = isRunning();
  // A pause raised and lifted between two calls goes unannounced, as the state equals the
  // published one.
  if (std::exchange(instance().publishedRunning_, running) == running) return;
  if (VarnexConst::ValidPausePhysic3D) Physics::Get().simulating = running;
  listener().EmitEvent(EventType::OnRunningChange);
}

}  // namespace plummet
