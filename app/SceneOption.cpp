#include "SceneOption.h"

#include <CLI/CLI.hpp>

#include "OptionChecks.h"
#include "ScriptFile.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "scenes/GameBoot.h"
#include "services/SceneNames.h"

namespace app {

DevelopmentOptions::DevelopmentOptions() = default;

// The application goes first (it is made after these options), taking the
// world that knew the input system with it.
DevelopmentOptions::~DevelopmentOptions() = default;

void DevelopmentOptions::AddTo(CLI::App& cli) {
  using game::SceneNames::kMainMenu, game::SceneNames::kPreloadPlayer, game::SceneNames::kStage,
      game::SceneNames::kStartup;
  cli.add_option(
         "--scene", scene_,
         "Open a scene directly over the base scene, for development: \"sceneMainMenu\" or \"Stage 1\"")
      ->check(OneOf({kStartup, kPreloadPlayer, kMainMenu, kStage}));
}

void DevelopmentOptions::ApplyTo(game::BootOptions& boot) const { boot.startScene = scene_; }

bool DevelopmentOptions::StartHeadless(engine::Application& app, const std::string& scriptFile,
                                       std::string* error) {
  if (scriptFile.empty()) return true;
  std::string why;
  std::unique_ptr<engine::ScriptedInput> script = LoadScriptFile(scriptFile, &why);
  if (!script) {
    if (error) *error = "the script " + scriptFile + " cannot be played: " + why;
    return false;
  }
  const glm::ivec2 screen{engine::Screen::width(), engine::Screen::height()};
  input_ = std::make_unique<engine::InputSystem>();
  input_->SetScreen(screen, screen);
  input_->SetScript(std::move(script));
  // The interface's own event system hands the taps to the buttons, as in the
  // window; it hit-tests through an interface system that draws nothing here.
  if (!engine::UiSystem::Instance()) ui_ = std::make_unique<engine::UiSystem>();
  events_ = std::make_unique<engine::EventSystem>();
  events_->SetScreen(glm::vec2(screen));
  app.world().AddSystem(input_.get());
  app.world().AddSystem(events_.get());
  return true;
}

}  // namespace app
