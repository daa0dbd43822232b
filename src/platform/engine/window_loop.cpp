/*
 * Runs the game on the main thread as one loop: wait for the next frame, pass on the SDL events,
 * advance and draw the engine, then bring the text input and screen saver in line with what the
 * game wants. Events come before the frame, so a frame sees the input that arrived while it was
 * waited for. A signal or a quit request only sets a flag, which the loop reads at the top of its
 * next turn.
 */
#include "platform/engine/window_loop.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "platform/core/time.h"
#include "platform/render/display.h"
#include "platform/ui/stage.h"
#include "platform/ui/widgets/input.h"

namespace plummet {
namespace {

using Clock = std::chrono::steady_clock;

// A longer stall, such as one of a full second, is passed on as a quarter of a second; the rest is
// lost to the game.
constexpr float kLongestFrame = 0.25f;
constexpr auto kNapInBackground = std::chrono::milliseconds(100);

// Written from a signal handler, so it is a plain atomic flag that needs no construction at run
// time.
constinit std::atomic<bool> toldToEnd = false;

// Holds the target frame rate on any screen, sleeping in between.
class Pace {
 public:
  // Waits for the next frame, and answers the seconds that it stands for. A frame that is about on time
  // counts as exactly one period, or jitter would give some frames two physics steps and others none.
  float NextFrame() {
    // Read anew for each frame, so a changed rate holds from the next one. It must be above zero.
    const float period = 1.0f / static_cast<float>(Application::Get().targetFrameRate);
    due_ += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(period));
    const float late = std::chrono::duration<float>(Clock::now() - due_).count();
    // Negative when early. At 60 frames a second, a frame 5 ms late still counts as 16.7 ms, and
    // since due_ is not moved, the next wait is shorter and makes up for it. One 40 ms late counts
    // as 56.7 ms, and the schedule starts again from now.
    if (late < period) {
      std::this_thread::sleep_until(due_);
      return period;
    }
    Restart();
    return std::min(period + late, kLongestFrame);
  }

  void Restart() { due_ = Clock::now(); }

 private:
  Clock::time_point due_ = Clock::now();
};

void HandleWindow(Engine& engine, const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // Neither side ever reaches the engine as zero.
      return engine.Resize({std::max(event.data1, 1), std::max(event.data2, 1)});
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
      return engine.Pause();
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return engine.Resume();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return engine.Focus(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
  }
}

void HandleKey(ui::Input& input, const SDL_Keysym& key) {
  if (key.sym == SDLK_BACKSPACE) input.Backspace();
  if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) input.Submit();
  if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
    // SDL hands over the clipboard text as a copy that the caller must release with SDL_free.
    const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), SDL_free);
    input.Type(pasted.get());
  }
}

void HandleEvent(Engine& engine, const SDL_Event& event) {
  using enum PointerEvent::Kind;
  ui::Input* input = ui::Stage::Focused();
  switch (event.type) {
    case SDL_QUIT:
      Application::Get().quitRequested = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(engine, event.window);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      engine.Touch({event.button.state == SDL_PRESSED ? Down : Up, Vec2(event.button.x, event.button.y)});
      break;
    case SDL_MOUSEMOTION:
      // A finger has no position while it is lifted, so motion counts only with the left button
      // held.
      if (event.motion.state & SDL_BUTTON_LMASK) engine.Touch({Move, Vec2(event.motion.x, event.motion.y)});
      break;
    case SDL_TEXTINPUT:
      if (input) input->Type(event.text.text);
      break;
    case SDL_KEYDOWN:
      if (input) HandleKey(*input, event.key.keysym);
      break;
  }
}

void ObeyRequests() {
  const bool typing = ui::Stage::Focused() != nullptr;
  // SDL sends text events only while text input is on. It is switched just when the focus has
  // changed, after the frame that may have moved it.
  if (typing != static_cast<bool>(SDL_IsTextInputActive()))
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
  Application::Get().keepScreenOn ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace

void RunInWindow(Engine& engine) {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { toldToEnd = true; });
  Display::Get();

  Pace pace;
  while (!toldToEnd && !Application::Get().quitRequested) {
    const float seconds = pace.NextFrame();
    for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(engine, event);
    if (engine.IsPaused()) {
      std::this_thread::sleep_for(kNapInBackground);
      // Without this the nap would count as lateness, and the first frame after the pause would
      // stand for more than one period.
      pace.Restart();
      continue;
    }
    engine.Frame(seconds);
    engine.Draw();
    ObeyRequests();
  }
  engine.Quit();
}

}  // namespace plummet
