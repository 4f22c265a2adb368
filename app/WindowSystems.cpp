#include "WindowSystems.h"

#include "FrameTools.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/physics/Physics.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Renderer.h"

namespace app {

std::optional<engine::ApplicationSystems> MakeWindowSystems(const WindowOptions& options,
                                                            std::string* error) {
  engine::WindowSettings settings;
  settings.title = "Quenza Volleyball";
  settings.width = options.width;
  settings.height = options.height;
  settings.maxFps = options.fps;
  // A screenshot reads the frame back, which GLES forbids on a multisampled screen.
  if (!options.screenshot.empty()) settings.samples = 0;
  std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::Open(settings, error);
  if (!window) return std::nullopt;
  std::unique_ptr<engine::RenderSystem> renderer = engine::RenderSystem::CreateGl(*window, error);
  if (!renderer) return std::nullopt;

  engine::ApplicationSystems systems;
  engine::RenderSystem& render = *renderer;
  systems.window = std::move(window);
  systems.systems.push_back(std::make_unique<engine::PhysicsWorld>());
  systems.systems.push_back(std::make_unique<engine::AnimationSystem>());
  systems.systems.push_back(std::move(renderer));
  if (!options.screenshot.empty())
    systems.systems.push_back(std::make_unique<ScreenshotSystem>(render, options.screenshot, options.after));
  if (options.stats) systems.systems.push_back(std::make_unique<FrameStatsSystem>(render));
  return systems;
}

}  // namespace app
