#include "platform/render/display.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <sched.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/gpu/gl.h"
#include "platform/render/quality.h"

namespace plummet {
namespace {

std::string GlText(GLenum name) {
  const GLubyte* text = glGetString(name);
  return text ? reinterpret_cast<const char*>(text) : "";
}

bool NamesSoftware(const std::string& renderer) {
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                             [&](const char* name) { return renderer.find(name) != std::string::npos; });
}

// A software renderer draws on a thread for each core, and the frame waits for all of them. With the frame's
// own thread, sound and the picture threads at work too, one of them now and then waits a few milliseconds
// for a core, and so does the frame. So it is given two cores fewer, unless its setting is already made; the
// driver reads it as it starts.
void LeaveCoresToTheGame() {
  constexpr int kLeft = 2;
  cpu_set_t usable;
  if (sched_getaffinity(0, sizeof usable, &usable) != 0) return;
  const int cores = CPU_COUNT(&usable);
  if (cores > kLeft + 1) setenv("LP_NUM_THREADS", std::to_string(cores - kLeft).c_str(), 0);
}

// The graphics driver keeps memory for the life of the process. Unloaded with the display, it would orphan
// that memory, which the leak checker reports, and be loaded all over again by the next start.
void KeepDriverLoaded() {
  const auto keep = [](dl_phdr_info* library, size_t, void*) {
    const std::string_view name = library->dlpi_name;
    if (name.find("_dri.") != name.npos || name.find("libEGL") != name.npos)
      dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
  };
  dl_iterate_phdr(keep, nullptr);
}

}  // namespace

// A picture in graphics memory, with its depth and stencil.
class Display::Target {
 public:
  Target(Int2 size, int samples) : size(size), samples(samples) {
    Bind();
    Attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    Attach(depth_, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    if (samples > 0) resolved_ = std::make_unique<Target>(size, 0);
  }

  void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, frame_); }

  void BindForReading() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_);
    if (!resolved_) return;
    BlitTo(resolved_->frame_);
    resolved_->BindForReading();
  }

  void BlitTo(GLuint frame) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }

  const Int2 size;
  const int samples;

 private:
  void Attach(GLuint buffer, GLenum format, GLenum attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  }

  gl::Framebuffer frame_;
  gl::Renderbuffer color_, depth_;
  std::unique_ptr<Target> resolved_;
};

Display::Display() : size_(Application::Get().screenSize), offscreen_(Time::IsDriven()) {
  Open();
  KeepDriverLoaded();
  vendor_ = GlText(GL_VENDOR);
  software_ = NamesSoftware(GlText(GL_RENDERER));
  // The game's loop keeps its own pace, whatever the screen's.
  SDL_GL_SetSwapInterval(0);
}

Display::~Display() {
  target_.reset();
  Close();
}

void Display::Open() {
  LeaveCoresToTheGame();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (offscreen_) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
      SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Int2 size = offscreen_ ? Int2(1) : size_;
    window_ = SDL_CreateWindow("Plummet", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  }
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (context_) return;
  const std::string reason = SDL_GetError();
  Close();
  throw FatalError{"Cannot open a window with OpenGL ES 3: " + reason};
}

void Display::Close() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Display::Samples() const {
  if (software_ && !smoothInSoftware) return 0;
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  return std::clamp(Quality::Get().antiAliasing, 0, most);
}

void Display::Clear(Color color) {
  size_ = Application::Get().screenSize;
  const int samples = Samples();
  if (!offscreen_ && samples == 0) {
    target_.reset();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  } else {
    if (!target_ || target_->size != size_ || target_->samples != samples) {
      target_ = std::make_unique<Target>(size_, samples);
    }
    target_->Bind();
  }
  glViewport(0, 0, size_.x, size_.y);
  for (GLenum test : {GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_DEPTH_TEST, GL_BLEND}) glDisable(test);
  glDepthMask(GL_TRUE);
  glStencilMask(0xff);
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Display::Present() {
  if (offscreen_) return glFinish();
  if (target_) {
    target_->BindForReading();
    target_->BlitTo(0);
  }
  SDL_GL_SwapWindow(window_);
}

Image Display::ReadPixels() {
  if (offscreen_ && !target_) Clear();
  if (target_) target_->BindForReading();
  Image upsideDown(size_);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.pixels.data());
  if (target_) target_->Bind();

  Image picture(size_);
  for (int y = 0; y < size_.y; ++y) {
    std::copy_n(&upsideDown.At({0, size_.y - 1 - y}), size_.x, &picture.At({0, y}));
  }
  for (Pixel& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

}  // namespace plummet
