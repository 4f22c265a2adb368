#include "WindowSystems.h"

#include "FrameTools.h"
#include "LaunchReport.h"
#include "ScriptFile.h"
#include "WindowBridge.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"

namespace app {

std::optional<engine::ApplicationSystems> MakeWindowSystems(const WindowOptions& options,
                                                            std::string* error) {
  engine::WindowSettings settings;
  settings.title = "Quenza Volleyball";
  settings.width = options.width;
  settings.height = options.height;
  // Frames of a fixed length are drawn as fast as the machine can, unless a
  // cap is asked for: at 60 their game time keeps no faster than real time
  // (a recording of the sound runs by the clock).
  settings.maxFps = options.fixedFrames && !options.fpsGiven ? 1000 : options.fps;
  // Multisampling only smooths what is drawn at the screen's own size: below
  // that the scene is drawn without it and the stretch softens its edges.
  settings.samples = options.renderScale < 1.0f ? 0 : options.multisamples;
  // A screenshot reads the frame back, which GLES forbids on a multisampled screen.
  if (!options.screenshot.empty()) settings.samples = 0;
  auto noWindow = [error] {
    if (error) *error += " (use --headless to run without a window)";
    return std::nullopt;
  };
  std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::Open(settings, error);
  if (!window) return noWindow();
  LaunchReport::Mark("window open");
  std::unique_ptr<engine::RenderSystem> renderer = engine::RenderSystem::CreateGl(*window, error);
  if (!renderer) return noWindow();
  LaunchReport::Mark("renderer ready");

  engine::ApplicationSystems systems;
  engine::RenderSystem& render = *renderer;
  render.SetRenderScale(options.renderScale);
  render.SetLevelsOfDetail(!options.fullDetail);
  auto input = std::make_unique<engine::InputSystem>();
  if (!options.script.empty()) {
    std::unique_ptr<engine::ScriptedInput> script = LoadScriptFile(options.script, error);
    if (!script) return std::nullopt;
    input->SetScript(std::move(script));
  }
  auto bridge = std::make_unique<WindowBridge>(*window, *input);
  if (!bridge->ConnectUi(render, error)) return std::nullopt;
  LaunchReport::Mark("fonts loaded");
  systems.window = std::move(window);
  systems.systems.push_back(std::move(bridge));
  systems.systems.push_back(std::move(input));
  // The UI takes a touch first; only touches it leaves reach the game.
  systems.systems.push_back(std::make_unique<engine::EventSystem>());
  systems.systems.push_back(std::make_unique<engine::PhysicsWorld>());
  systems.systems.push_back(std::make_unique<engine::AnimationSystem>());
  systems.systems.push_back(std::move(renderer));
  // Sound comes after the frame's logic; without a device it plays silently.
  systems.systems.push_back(
      std::make_unique<engine::AudioSystem>(engine::AudioSystem::Options{options.mute}));
  if (!options.screenshot.empty())
    systems.systems.push_back(std::make_unique<ScreenshotSystem>(render, options.screenshot, options.after));
  if (!options.record.empty())
    systems.systems.push_back(
        std::make_unique<RecordSystem>(render, options.record, options.recordFrom, options.recordSeconds));
  if (options.launchReport) systems.systems.push_back(std::make_unique<LaunchProbeSystem>());
  if (options.stats) systems.systems.push_back(std::make_unique<FrameStatsSystem>(render));
  return systems;
}

}  // namespace app
