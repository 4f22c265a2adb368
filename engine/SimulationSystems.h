#pragma once
// What a run without a screen needs, made where every engine folder is in
// sight: the physics world and the animation system, in that order.
#include "engine/core/Application.h"

namespace engine {

ApplicationSystems SimulationSystems();

}  // namespace engine
