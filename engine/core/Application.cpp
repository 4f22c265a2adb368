/*
 * Drives the world frame by frame and owns the window and systems around it. RunFrame checks the
 * stop conditions, picks the time step, decides whether to draw, runs the world and counts the
 * frame; Run repeats it until it returns false. Quit and draw requests are process-wide flags, so
 * code without an Application at hand can set them.
 */
#include "engine/core/Application.h"

#include "engine/core/HeadlessWindow.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace engine {
namespace {
bool gQuit = false;
int gStatus = 0;
bool gDrawing = true;
bool gDrawRequested = false;
}  // namespace

Application::Application(ApplicationOptions options, ApplicationSystems systems)
    : options_(std::move(options)), window_(std::move(systems.window)), systems_(std::move(systems.systems)) {
  // The flags outlive an Application, so another one in the same process must reset them.
  gQuit = false;
  gStatus = 0;
  gDrawing = true;
  gDrawRequested = false;
  if (!window_) window_ = std::make_unique<HeadlessWindow>();
  world_ = std::make_unique<World>();
  for (auto& system : systems_) world_->AddSystem(system.get());
  const std::uint64_t seed = options_.seed ? *options_.seed : 0;
  Random::InitState(seed);
  Log::Info("random seed {}", seed);
}

Application::~Application() {
  // Scenes go first, while the systems their components talk to still exist;
  // the systems go before the window, whose GL context the renderer uses.
  world_->scenes().DestroyAll();
  world_->FlushDestroyed();
  // The world was given plain pointers, so the systems leave it before they are destroyed, last
  // added first.
  for (auto it = systems_.rbegin(); it != systems_.rend(); ++it) world_->RemoveSystem(it->get());
  world_.reset();
  while (!systems_.empty()) systems_.pop_back();
  window_.reset();
}

bool Application::DrawingThisFrame() { return gDrawing; }
void Application::RequestDraw() { gDrawRequested = true; }

void Application::Quit(int status) {
  gQuit = true;
  gStatus = status;
}

bool Application::QuitRequested() { return gQuit; }
int Application::exitStatus() { return gStatus; }

bool Application::RunFrame() {
  if (gQuit) return false;
  if (options_.frames && framesRun_ >= *options_.frames) return false;
  // The small margin absorbs rounding in the sum, which could otherwise cost an extra frame.
  if (options_.seconds && realSeconds_ + 1e-9 >= *options_.seconds) return false;
  window_->PumpEvents();
  if (window_->quitRequested()) return false;
  // Headless frames are exactly 1/60 s, so a seed replays a match exactly.
  const bool paced = !options_.headless && !options_.fixedFrames && window_->hasGraphics();
  const float dt = paced ? window_->NextFrameSeconds() : kHeadlessFrame * options_.speed;
  // With drawEvery 3, frames 0, 3 and 6 are drawn; testing <= 1 first keeps 0 out of the
  // remainder. The request is cleared before the world runs, so one made during this frame counts
  // for the next.
  gDrawing = options_.drawEvery <= 1 || framesRun_ % options_.drawEvery == 0 || gDrawRequested;
  gDrawRequested = false;
  world_->Frame(dt);
  if (gDrawing) window_->Present();
  ++framesRun_;
  realSeconds_ += dt;
  return true;
}

int Application::Run() {
  while (RunFrame()) {
  }
  return gStatus;
}

}  // namespace engine
