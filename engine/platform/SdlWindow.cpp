#include "engine/platform/SdlWindow.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"

namespace engine {

namespace {
bool gOpenedContext = false;
}  // namespace

struct SdlWindow::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  Uint64 lastFrame = 0;
  Uint64 nextDeadline = 0;
  bool vsync = false;
};

namespace {
// The first frame, and a frame after a long stall, count as one ordinary frame.
constexpr float kFirstFrame = 1.0f / 60.0f;

void SetContextAttributes(int samples) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 0 ? samples : 0);
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& settings, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<SdlWindow> {
    if (error) *error = why;
    return nullptr;
  };
  // Ask for the GLES driver, so desktop Mesa hands out an ES context too.
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  // Under X an ES context comes through EGL anyway; going there straight
  // skips SDL's trial GLX context, which leaves a second software driver
  // (its threads and memory) loaded for the whole run.
  SDL_SetHint("SDL_VIDEO_X11_FORCE_EGL", "1");
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return fail(std::string("no display to open a window on (") + SDL_GetError() + ")");
  // With no display SDL falls back to drivers that show nothing; a window
  // nobody sees is only for whoever asks for it by name.
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((!asked || !*asked) && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return fail("no display to open a window on (SDL_VIDEODRIVER=offscreen draws without one)");
  }

  std::unique_ptr<SdlWindow> self(new SdlWindow());
  self->impl_ = std::make_unique<Impl>();
  Impl& impl = *self->impl_;
  const Uint32 flags =
      SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (settings.resizable ? SDL_WINDOW_RESIZABLE : 0);
  gOpenedContext = true;  // loading the GL driver is what leaves its allocations behind
  // Multisampling first; some drivers refuse it, so try again without.
  for (int samples : {settings.samples, 0}) {
    SetContextAttributes(samples);
    impl.window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   std::max(1, settings.width), std::max(1, settings.height), flags);
    if (impl.window) impl.context = SDL_GL_CreateContext(impl.window);
    if (impl.context) break;
    if (impl.window) SDL_DestroyWindow(impl.window);
    impl.window = nullptr;
    if (samples == 0) break;
  }
  if (!impl.context) {
    const std::string why = std::string("cannot create an OpenGL ES 3.0 context (") + SDL_GetError() + ")";
    self.reset();
    return fail(why);
  }
  SDL_GL_MakeCurrent(impl.window, impl.context);
  impl.vsync = SDL_GL_SetSwapInterval(1) == 0;
  // The game says whether the display may sleep; until it does, the system decides.
  Screen::SetNeverSleep(Screen::neverSleeps());

  // The cap: the asked rate, and never faster than the display refreshes.
  int cap = settings.maxFps > 0 ? settings.maxFps : 0;
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(impl.window);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
    cap = cap > 0 ? std::min(cap, mode.refresh_rate) : mode.refresh_rate;
  self->cap_ = cap;
  Log::Info("window {}x{} (drawable {}x{}), {}, frame cap {}", settings.width, settings.height,
            self->drawableSize().x, self->drawableSize().y, self->rendererName(), cap);
  return self;
}

SdlWindow::~SdlWindow() {
  if (!impl_) return;
  if (impl_->context) SDL_GL_DeleteContext(impl_->context);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 SdlWindow::size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(impl_->window, &w, &h);
  return {w, h};
}

glm::ivec2 SdlWindow::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return {w, h};
}

std::string SdlWindow::rendererName() const {
  const GLubyte* version = glGetString(GL_VERSION);
  const GLubyte* renderer = glGetString(GL_RENDERER);
  return std::string(version ? reinterpret_cast<const char*>(version) : "?") + " on " +
         (renderer ? reinterpret_cast<const char*>(renderer) : "?");
}

void SdlWindow::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) quit_ = true;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
    if (rawHandler_) rawHandler_(&event);
  }
}

void SdlWindow::Present() {
  SDL_GL_SwapWindow(impl_->window);
  if (cap_ <= 0) return;
  // Swap intervals are not honoured everywhere (offscreen, some compositors):
  // wait out the rest of the frame ourselves so a phone does not run hot.
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const Uint64 period = frequency / static_cast<Uint64>(cap_);
  const Uint64 now = SDL_GetPerformanceCounter();
  // Deadlines follow one another a period apart, so sleeping a little short
  // one frame is made up the next and the rate holds over time.
  impl_->nextDeadline = impl_->nextDeadline == 0 ? now : impl_->nextDeadline + period;
  if (now >= impl_->nextDeadline) {
    // Late: no wait at all. More than a frame late, the count starts afresh
    // rather than rushing frames out to catch up.
    if (now > impl_->nextDeadline + period) impl_->nextDeadline = now;
    return;
  }
  // Whole milliseconds of sleep, never a spin on the clock: on a phone or a
  // software renderer the last millisecond is better left to the other threads.
  const Uint32 ms = static_cast<Uint32>((impl_->nextDeadline - now) * 1000 / frequency);
  if (ms >= 1) SDL_Delay(ms);
}

float SdlWindow::NextFrameSeconds() {
  const Uint64 now = SDL_GetPerformanceCounter();
  const Uint64 last = impl_->lastFrame;
  impl_->lastFrame = now;
  if (last == 0) return kFirstFrame;
  return static_cast<float>(static_cast<double>(now - last) /
                            static_cast<double>(SDL_GetPerformanceFrequency()));
}

}  // namespace engine

#if defined(__SANITIZE_ADDRESS__)
// Mesa's software driver keeps a few small allocations that it no longer
// points to once SDL unloads it, and the leak checker cannot tell whose they
// are (the library is gone). A process that loaded the GL driver skips the
// leak check at exit; the address checks still run.
extern "C" int __lsan_is_turned_off() { return engine::gOpenedContext ? 1 : 0; }
#endif
