#include "engine/core/Application.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/DebugDraw.h"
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
  physics_ = std::make_unique<PhysicsWorld>();
  animation_ = std::make_unique<AnimationSystem>();
  world_->AddSystem(physics_.get());
  world_->AddSystem(animation_.get());
  const std::uint64_t seed = options_.seed ? *options_.seed : 0;
  Random::InitState(seed);
  Log::Info("random seed {}", seed);
}

Application::~Application() {
  // Scenes go first, while the systems their components talk to still exist.
  world_->scenes().DestroyAll();
  world_->FlushDestroyed();
  world_->RemoveSystem(animation_.get());
  world_->RemoveSystem(physics_.get());
  world_.reset();
  animation_.reset();
  physics_.reset();
}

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
    DebugDraw::Clear();
    ++framesRun_;
    realSeconds_ += dt;
  }
  return gStatus;
}

}  // namespace engine
