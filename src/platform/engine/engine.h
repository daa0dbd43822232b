#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/core/application.h"
#include "platform/render/image.h"

namespace plummet {

struct EngineOptions {
  Platform platform = Platform::Android;
  std::filesystem::path saveFolder;
  // Searched before the built-in ones.
  std::vector<std::filesystem::path> assetFolders;
  Int2 size{540, 960};
  uint64_t seed = 0;
  // Set for a driven run: no window, no sound device, and a device clock that starts here (Unix seconds).
  std::optional<int64_t> drivenFrom;
};

// One run of the program: opens the application scope, turns frames, and ends the scope. There is one at a
// time. Destroying it without Quit is a kill: nothing more is saved.
class Engine {
 public:
  explicit Engine(const EngineOptions& options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // Acts in the next frame.
  void Touch(PointerEvent event);
  void Resize(Int2 size);

  // Everything of a frame but drawing.
  void Frame(float seconds = 1.0f / 60);
  void Draw();
  // The current picture, with smooth edges on any renderer.
  Image Screenshot();
  // The frame that Draw last drew, as it was shown. Throws when none has been drawn.
  Image LastFrame();

  void Focus(bool focused);
  void Pause();
  void Resume();
  bool IsPaused() const { return paused_; }
  void Quit();

 private:
  // A member, so that the scope also ends when the constructor fails.
  struct ScopeGuard {
    ~ScopeGuard();
  };

  void DeliverTouches();
  void StepPhysics(float seconds);
  void Suspend();

  ScopeGuard scope_;
  std::vector<PointerEvent> touches_;
  bool drawn_ = false;
  // The last frame, kept from a still drawn over it.
  std::optional<Image> keptFrame_;
  float physicsDebt_ = 0;
  bool paused_ = false;
};

}  // namespace plummet
