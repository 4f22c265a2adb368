#include "engine/SimulationSystems.h"

#include <memory>

#include "engine/anim/AnimationSystem.h"
#include "engine/physics/Physics.h"

namespace engine {

ApplicationSystems SimulationSystems() {
  ApplicationSystems s;
  s.systems.push_back(std::make_unique<PhysicsWorld>());
  s.systems.push_back(std::make_unique<AnimationSystem>());
  return s;
}

// Application's headless constructor: declared in the core, which cannot
// name the systems it makes.
Application::Application(ApplicationOptions options) : Application(std::move(options), SimulationSystems()) {}

}  // namespace engine
