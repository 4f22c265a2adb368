#include "control/UiTouch.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"

namespace game {

bool UiTouch(glm::vec2 point, bool began) {
  engine::UiSystem* ui = engine::UiSystem::Instance();
  if (!ui) return false;
  const glm::vec2 screen(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
  // Touches count up from the bottom; the layout counts down from the top.
  engine::GameObject* hit = ui->Raycast(glm::vec2(point.x, screen.y - point.y), screen);
  if (!hit) return false;
  if (began) {
    // A caption or an icon on a button presses the button.
    for (engine::Transform* t = &hit->transform(); t; t = t->parent()) {
      if (engine::Button* button = t->gameObject()->GetComponent<engine::Button>()) {
        button->Click();
        break;
      }
    }
  }
  return true;
}

}  // namespace game
