#pragma once

#include <filesystem>

#include "platform/core/numbers/math.h"
#include "platform/core/scope.h"
#include "platform/core/signal.h"

namespace plummet {

enum class Platform { Android, IPhone, Editor };

// The finger, as of this frame's input step.
struct Pointer {
  Vec2 position{0};  // window pixels
  bool isDown = false;
};

struct PointerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind;
  Vec2 position;  // window pixels
};

// What the game may know about, and ask of, the program it runs in. The engine fills it in and obeys it.
struct Application {
  static Application& Get() { return Single<Application>(); }

  Platform platform = Platform::Android;
  Int2 screenSize{540, 960};
  // The one folder that the game may write to.
  std::filesystem::path saveFolder;
  Pointer pointer;

  int targetFrameRate = 60;
  bool keepScreenOn = false;
  bool quitRequested = false;

  // Before anything else in a frame.
  Signal<> frameBegins;
  // On pause and on quit, after the scene components' hooks and before the preferences reach the disk.
  Signal<> suspending;
};

}  // namespace plummet
