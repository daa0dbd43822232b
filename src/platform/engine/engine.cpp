/*
 * Sets up the application scope, turns and draws frames, and ends the scope. Touches wait in a
 * queue until the next Frame, which delivers them, steps physics, runs updates, routines and
 * tweens, then late updates and the stage, and frees destroyed objects last. Draw paints and
 * presents, while Screenshot paints a still and first keeps the shown frame for LastFrame. Pause
 * and Quit both end in Suspend, which saves the preferences.
 */
#include "platform/engine/engine.h"

#include <malloc.h>

#include "platform/audio/audio_listener.h"
#include "platform/canvas/canvas_pointer.h"
#include "platform/core/graveyard.h"
#include "platform/core/numbers/random.h"
#include "platform/core/time.h"
#include "platform/engine/engine_components.h"
#include "platform/engine/rehearsal.h"
#include "platform/physics/physics.h"
#include "platform/physics/pointer_picks.h"
#include "platform/render/display.h"
#include "platform/render/scene_drawing.h"
#include "platform/scene/world.h"
#include "platform/storage/build_settings.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "platform/tween/tween.h"
#include "platform/ui/stage.h"

namespace plummet {
namespace {

// Left alone, the allocator holds on to every freed picture, once for each thread that made one.
void KeepHeapSmall() {
  // Blocks from 256 KiB up get a mapping of their own, which returns to the system when freed.
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
  mallopt(M_TRIM_THRESHOLD, 4 << 20);
  // With one arena, memory freed by one thread can serve the others.
  mallopt(M_ARENA_MAX, 1);
}

void Paint(ui::Stage::Purpose purpose) {
  Display::Get().Clear();
  ui::Stage::DrawBackdrop(purpose);
  DrawCameras();
  // A still is drawn into a target of its own, whose mixes no frame of play needs.
  if (purpose == ui::Stage::Purpose::Play) Rehearse();
  ui::Stage::Draw(purpose);
}

}  // namespace

// The guard is the first member and so is destroyed last, after the objects are cleared and the
// other members are gone.
Engine::ScopeGuard::~ScopeGuard() { Scope::End(); }

Engine::Engine(const EngineOptions& options) {
  KeepHeapSmall();
  // The clocks live outside the application scope and keep their values from an earlier run. This
  // must come before DriveDeviceClock, which it would undo.
  Time::Reset();
  if (options.drivenFrom) Time::DriveDeviceClock(*options.drivenFrom);
  Random::SeedAll(options.seed);

  Application& application = Application::Get();
  application.platform = options.platform;
  application.screenSize = options.size;
  application.saveFolder = options.saveFolder;

  auto folders = options.assetFolders;
  for (const auto& folder : BuiltInAssetFolders()) folders.push_back(folder);
  Resources::SetFolders(std::move(folders));
  Preferences::Open(options.saveFolder);
  RegisterEngineComponents();
}

// Objects go first, while everything that their last hooks may use still stands.
Engine::~Engine() {
  World::Get().ClearAll();
  FreeDestroyed();
}

void Engine::Touch(PointerEvent event) { touches_.push_back(event); }

void Engine::Resize(Int2 size) { Application::Get().screenSize = size; }

void Engine::Frame(float seconds) {
  Time::BeginFrame(seconds);
  Application::Get().frameBegins.Emit();
  DeliverTouches();
  StepPhysics(seconds);
  World::Get().RunUpdates();
  ResumeRoutines();
  AdvanceTweens(seconds);
  World::Get().RunLateUpdates();
  ui::Stage::Update(seconds);
  UpdateVisibility();
  AudioListener::Update(seconds);
  FreeDestroyed();
}

void Engine::Draw() {
  Paint(ui::Stage::Purpose::Play);
  Display::Get().Present();
  drawn_ = true;
  // A copy kept for an earlier frame is now out of date.
  keptFrame_.reset();
}

Image Engine::Screenshot() {
  Display& display = Display::Get();
  // Copied only once for each drawn frame: by a second still, the display holds the first still
  // instead of the shown frame.
  if (drawn_ && !keptFrame_) keptFrame_ = display.ReadPixels();
  const bool smooth = std::exchange(display.smoothInSoftware, true);
  Paint(ui::Stage::Purpose::Still);
  display.smoothInSoftware = smooth;
  return display.ReadPixels();
}

Image Engine::LastFrame() {
  if (!drawn_) throw std::runtime_error("no frame has been drawn yet");
  return keptFrame_ ? *keptFrame_ : Display::Get().ReadPixels();
}

void Engine::DeliverTouches() {
  Pointer& pointer = Application::Get().pointer;
  PointerPicks& picks = Single<PointerPicks>();
  picks.Hold();
  CanvasPointer::Get().Update();
  // The queue is emptied before the loop, so a touch added during delivery waits for the next
  // frame.
  for (const PointerEvent& event : std::exchange(touches_, {})) {
    pointer.position = event.position;
    if (event.kind != PointerEvent::Kind::Move) pointer.isDown = event.kind == PointerEvent::Kind::Down;
    const bool reachesScene = ui::Stage::Touch(event);
    // A press that stops at the stage is kept from the canvas, but moves and releases go there
    // regardless.
    if (event.kind != PointerEvent::Kind::Down || reachesScene) CanvasPointer::Get().Touch(event);
    if (event.kind == PointerEvent::Kind::Down && reachesScene) picks.Press(event.position);
    if (event.kind == PointerEvent::Kind::Up) picks.Release();
  }
}

void Engine::StepPhysics(float seconds) {
  Time::SetDelta(Time::kPhysicsStep);
  // Pays whole steps out of the time saved up and carries the rest over: from no debt, a frame of
  // 0.04 s runs two steps and leaves about 0.0067 s.
  for (physicsDebt_ += seconds; physicsDebt_ >= Time::kPhysicsStep; physicsDebt_ -= Time::kPhysicsStep) {
    World::Get().RunPhysicsHooks();
    Physics::Get().Step(Time::kPhysicsStep);
  }
  // What follows in the frame reads the frame's length again, not the step's.
  Time::SetDelta(seconds);
}

void Engine::Focus(bool focused) {
  World::Get().Broadcast([&](Component& component) { component.OnFocus(focused); });
}

void Engine::Pause() {
  // A repeated Pause does nothing, so the hooks run and the preferences are saved once for each
  // pause.
  if (std::exchange(paused_, true)) return;
  // The finger's release would otherwise be lost in the background. Off the screen, it clicks nothing.
  Touch({PointerEvent::Kind::Up, Vec2(-1)});
  World::Get().Broadcast([](Component& component) { component.OnPause(true); });
  AudioListener::SetSuspended(true);
  // Comes after the hooks, so that preferences they change are still saved.
  Suspend();
}

void Engine::Resume() {
  if (!std::exchange(paused_, false)) return;
  AudioListener::SetSuspended(false);
  World::Get().Broadcast([](Component& component) { component.OnPause(false); });
}

void Engine::Quit() {
  World::Get().Broadcast([](Component& component) { component.OnQuit(); });
  Suspend();
}

void Engine::Suspend() {
  // Listeners go first, so that their last changes are part of the save.
  Application::Get().suspending.Emit();
  Preferences::SaveAndSync();
}

}  // namespace plummet
