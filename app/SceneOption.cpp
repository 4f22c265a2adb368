#include "SceneOption.h"

#include <CLI/CLI.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Screen.h"
#include "shell/GameBoot.h"
#include "shell/TapRouter.h"

namespace app {

DevelopmentOptions::DevelopmentOptions() = default;

// The application goes first (it is made after these options), taking the
// world that knew the input system with it.
DevelopmentOptions::~DevelopmentOptions() = default;

void DevelopmentOptions::AddTo(CLI::App& cli) {
  cli.add_option("--scene", scene_,
                 "Open a scene directly over the base scene, for development: \"sceneMainMenu\" or \"Stage 1\"");
  cli.add_option("--script", script_, "Play the scripted touches of FILE (see engine/input/ScriptedInput.h)");
}

void DevelopmentOptions::ApplyTo(game::BootOptions& boot) const { boot.startScene = scene_; }

bool DevelopmentOptions::Start(engine::Application& app, bool headless, std::string* error) {
  if (script_.empty()) return true;
  auto script = std::make_unique<engine::ScriptedInput>();
  std::string why;
  if (!script->LoadFile(script_, &why)) {
    if (error) *error = "the script " + script_ + " cannot be played: " + why;
    return false;
  }
  // A window feeds its own input system; without one the script gets one here,
  // and its taps reach the buttons through the tap router.
  if (!headless) return true;
  input_ = std::make_unique<engine::InputSystem>();
  input_->SetScreen({engine::Screen::width(), engine::Screen::height()},
                    {engine::Screen::width(), engine::Screen::height()});
  input_->SetScript(std::move(script));
  app.world().AddSystem(input_.get());
  engine::GameObject* router = engine::GameObject::Create("TapRouter");
  router->AddComponent<game::TapRouter>();
  app.world().scenes().DontDestroyOnLoad(router);
  return true;
}

}  // namespace app
