/*
 * Builds the pause button and the pause menu on a canvas and wires them to one
 * GameManager_ToggleMenu, which the pause and resume buttons both call. That component also
 * receives the menu object and the shades laid over the other screens. The finished handles are
 * both returned and kept on a PauseMenuHandles component.
 */
#include "scenes/PauseMenu.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "shell/GameManager_ToggleMenu.h"

namespace game {

PauseMenuUI BuildPauseMenu(engine::Transform* canvas, const std::vector<engine::Transform*>& otherScreens) {
  using namespace engine::ui;
  PauseMenuUI ui;
  // The root stays active and carries the components and the pause button; only its child "menu"
  // is switched off, so hiding the menu does not disable what reopens it.
  engine::GameObject* root = CreateBox(canvas, "PauseMenu", Place::Fill());
  ui.toggle = root->AddComponent<GameManager_ToggleMenu>();
  // In the top corner, over the stands: nothing of the court is ever under it.
  ui.pauseButton = CreateButton(&root->transform(), "PauseButton",
                                Place::At(anchor::kTopRight, {-56.0f, -52.0f}, {96.0f, 96.0f}), "II",
                                ButtonStyle::Fitted());
  engine::GameObject* menu = CreatePanel(&root->transform(), "menu", Place::Fill(),
                                         {.color = {0.0f, 0.0f, 0.0f, 0.6f}, .radius = 0.0f});
  // Solid, so the name labels and the court behind do not show through the title.
  engine::GameObject* panel = CreatePanel(&menu->transform(), "Panel", Place::Sized({520.0f, 420.0f}),
                                          {.color = {0.11f, 0.14f, 0.24f, 0.98f}});
  CreateLabel(&panel->transform(), "Title", Place::Centre({0.0f, 140.0f}, {460.0f, 70.0f}), "PAUSED",
              TextStyle::Fitted(48));
  ui.resumeButton =
      CreateButton(&panel->transform(), "ResumeButton", Place::Centre({0.0f, 10.0f}, {360.0f, 96.0f}),
                   "RESUME", ButtonStyle::Fitted());
  ui.menuButton =
      CreateButton(&panel->transform(), "MenuButton", Place::Centre({0.0f, -110.0f}, {360.0f, 96.0f}),
                   "MAIN MENU", ButtonStyle::Fitted());
  // With no other screens the loop adds nothing. Otherwise a shade starts inactive and is handed
  // to the toggle component.
  for (engine::Transform* screen : otherScreens) {
    engine::GameObject* shade =
        CreatePanel(screen, "PauseShade", Place::Fill(), {.color = {0.0f, 0.0f, 0.0f, 0.6f}, .radius = 0.0f});
    shade->SetActive(false);
    ui.toggle->shades.emplace_back(shade);
  }
  ui.toggle->menu = menu;
  root->AddComponent<GameManager_TogglePause>()->pauseMenu = ui.toggle;
  ui.menu = menu;
  OnClick(ui.pauseButton, ui.toggle, &GameManager_ToggleMenu::ToggleMenu);
  OnClick(ui.resumeButton, ui.toggle, &GameManager_ToggleMenu::ToggleMenu);
  OnClick(ui.menuButton, ui.toggle, &GameManager_ToggleMenu::BackToMenuScene);
  menu->SetActive(false);
  // This copies the struct, so it must follow the last assignment to ui; a field set later would
  // be missing from the component's copy.
  root->AddComponent<PauseMenuHandles>()->ui = ui;
  return ui;
}

}  // namespace game
