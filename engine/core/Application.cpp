#include "engine/core/Application.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace engine {
namespace {
bool gQuit = false;
int gStatus = 0;
}  // namespace

Application::Application(ApplicationOptions options) : options_(std::move(options)) {
  gQuit = false;
  gStatus = 0;
  world_ = std::make_unique<World>();
  const std::uint64_t seed = options_.seed ? *options_.seed : 0;
  Random::InitState(seed);
  Log::Info("random seed {}", seed);
}

Application::~Application() { world_.reset(); }

void Application::Quit(int status) {
  gQuit = true;
  gStatus = status;
}

bool Application::QuitRequested() { return gQuit; }

int Application::Run() {
  while (!gQuit) {
    if (options_.frames && framesRun_ >= *options_.frames) break;
    if (options_.seconds && realSeconds_ + 1e-9 >= *options_.seconds) break;
    float dt = kHeadlessFrame * options_.speed;
    if (!options_.headless && pacer_) {
      std::optional<float> paced = pacer_();
      if (!paced) break;
      dt = *paced;
    }
    world_->Frame(dt);
    ++framesRun_;
    realSeconds_ += dt;
  }
  return gStatus;
}

}  // namespace engine
