#pragma once

#include <memory>
#include <string>

#include "platform/core/numbers/color.h"
#include "platform/core/scope.h"
#include "platform/render/image.h"

struct SDL_Window;

namespace plummet {

// The window and its GL context; in a driven run, a picture off screen. It opens on first use, so a run that
// never draws pays nothing. A frame is Clear, any drawing, Present. Nothing uses the stencil beside its
// depth.
class Display {
 public:
  // Throws FatalError when there is nothing to draw on.
  static Display& Get() { return Single<Display>(); }
  static bool IsOpen() { return SingleIfMade<Display>() != nullptr; }

  Display();
  Display(const Display&) = delete;
  ~Display();

  // Begins a picture of the application's screen size, with scissor, stencil, depth and blending off.
  void Clear(Color color = kBlack);
  // Shows the picture; off screen, waits until it is drawn to its end.
  void Present();
  // The picture so far. In a window, read it before Present.
  Image ReadPixels();

  SDL_Window* Window() const { return window_; }
  bool IsSoftware() const { return software_; }
  const std::string& Vendor() const { return vendor_; }

  // A software renderer draws without multisampling unless this is set: good for stills, too slow for play.
  bool smoothInSoftware = false;

 private:
  class Target;

  void Open();
  void Close();
  int Samples() const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<Target> target_;  // none while drawing straight into the window
  std::string vendor_;
  Int2 size_{0};
  bool offscreen_ = false;
  bool software_ = false;
};

}  // namespace plummet
