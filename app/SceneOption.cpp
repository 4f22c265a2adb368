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
  cli.add_option(
      "--scene", scene_,
      "Open a scene directly over the base scene, for development: \"sceneMainMenu\" or \"Stage 1\"");
}

void DevelopmentOptions::ApplyTo(game::BootOptions& boot) const { boot.startScene = scene_; }

namespace {
void AddTapRouter(engine::Application& app) {
  engine::GameObject* router = engine::GameObject::Create("TapRouter");
  router->AddComponent<game::TapRouter>();
  app.world().scenes().DontDestroyOnLoad(router);
}
}  // namespace

bool DevelopmentOptions::StartHeadless(engine::Application& app, const std::string& scriptFile,
                                       std::string* error) {
  if (scriptFile.empty()) return true;
  auto script = std::make_unique<engine::ScriptedInput>();
  std::string why;
  if (!script->LoadFile(scriptFile, &why)) {
    if (error) *error = "the script " + scriptFile + " cannot be played: " + why;
    return false;
  }
  input_ = std::make_unique<engine::InputSystem>();
  input_->SetScreen({engine::Screen::width(), engine::Screen::height()},
                    {engine::Screen::width(), engine::Screen::height()});
  input_->SetScript(std::move(script));
  app.world().AddSystem(input_.get());
  AddTapRouter(app);
  return true;
}

void DevelopmentOptions::StartWindowed(engine::Application& app) { AddTapRouter(app); }

}  // namespace app
