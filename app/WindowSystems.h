#pragma once
// The systems of a windowed run, made by the program and handed to the
// engine: the SDL window with its GL context, physics, animation, the
// renderer, then the screenshot and the frame counters that read what the
// renderer drew.
#include <optional>
#include <string>

#include "WindowOptions.h"
#include "engine/core/Application.h"

namespace app {

// Nothing, with the reason, when no window or GL context can be had.
std::optional<engine::ApplicationSystems> MakeWindowSystems(const WindowOptions& options, std::string* error);

}  // namespace app
