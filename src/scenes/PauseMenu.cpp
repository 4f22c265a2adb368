/*
 * Builds the pause button and the pause menu on a match's canvas. The button and the toggle
 * component sit on a root that stays active, while the shade and the dialog hang under a child
 * that is shown and hidden. The clicks all go to the toggle component.
 */
#include "scenes/PauseMenu.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/MenuWidgets.h"
#include "shell/GameManager_ToggleMenu.h"

namespace game {

PauseMenuUI BuildPauseMenu(engine::Transform* canvas) {
  using namespace widgets;
  PauseMenuUI ui;
  engine::GameObject* root = FullScreen("PauseMenu", canvas);
  ui.toggle = root->AddComponent<GameManager_ToggleMenu>();
  // In the top corner, over the stands: nothing of the court is ever under it.
  ui.pauseButton = MakeButton("PauseButton", &root->transform(), {-56.0f, -52.0f}, "II",
                              {{96.0f, 96.0f}, {{1.0f, 1.0f}, {1.0f, 1.0f}}});
  engine::GameObject* menu = FullScreen("menu", &root->transform());
  auto* shade = menu->AddComponent<engine::Image>();
  shade->SetColor({0.0f, 0.0f, 0.0f, 0.6f});
  shade->cornerRadius = 0.0f;
  engine::GameObject* panel = Panel("Panel", &menu->transform(), {0.0f, 0.0f}, {520.0f, 420.0f});
  // Solid, so the name labels and the court behind do not show through the title.
  panel->GetComponent<engine::Image>()->SetColor({0.11f, 0.14f, 0.24f, 0.98f});
  Label("Title", &panel->transform(), {0.0f, 140.0f}, {460.0f, 70.0f}, "PAUSED", 48);
  ui.resumeButton =
      MakeButton("ResumeButton", &panel->transform(), {0.0f, 10.0f}, "RESUME", {{360.0f, 96.0f}});
  ui.menuButton =
      MakeButton("MenuButton", &panel->transform(), {0.0f, -110.0f}, "MAIN MENU", {{360.0f, 96.0f}});
  // The component gets the child, not the root: hiding the root would take the pause button away
  // too.
  ui.toggle->menu = menu;
  ui.menu = menu;
  engine::Ref<GameManager_ToggleMenu> t(ui.toggle);
  OnClick(ui.pauseButton, [t] {
    if (t) t->ToggleMenu();
  });
  // Same call as the pause button, so one toggle both opens and closes the menu.
  OnClick(ui.resumeButton, [t] {
    if (t) t->ToggleMenu();
  });
  OnClick(ui.menuButton, [t] {
    if (t) t->BackToMenuScene();
  });
  menu->SetActive(false);
  // Stores a copy of the struct, so it comes after every field is filled.
  root->AddComponent<PauseMenuHandles>()->ui = ui;
  return ui;
}

}  // namespace game
