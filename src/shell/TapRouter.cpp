/*
 * Follows each finger from touch-down to release and clicks a button only when both ends land on
 * the same one. Update keeps the button found at touch-down in downOn_ under the finger's id; at
 * release it asks ButtonAt again and compares the two.
 */
#include "shell/TapRouter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"

namespace game {

TapRouter::TapRouter() {
  // Made only when no instance exists yet, so a run that already has an interface keeps it.
  if (!engine::UiSystem::Instance()) own_ = std::make_unique<engine::UiSystem>();
}

TapRouter::~TapRouter() = default;

engine::Button* TapRouter::ButtonAt(glm::vec2 pixels) {
  engine::UiSystem* ui = engine::UiSystem::Instance();
  if (!ui) return nullptr;
  const glm::vec2 screen(static_cast<float>(engine::Screen::width()),
                         static_cast<float>(engine::Screen::height()));
  // The interface counts pixels from the top left.
  engine::GameObject* hit = ui->Raycast({pixels.x, screen.y - pixels.y}, screen);
  // The hit may be a child of the button, so the climb starts at the hit itself and the nearest
  // Button upwards wins.
  for (engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
    if (auto* button = t->gameObject()->GetComponent<engine::Button>()) return button;
  return nullptr;
}

void TapRouter::Update() {
  for (int i = 0; i < engine::Input::touchCount(); ++i) {
    const engine::Touch& touch = engine::Input::GetTouch(i);
    if (touch.phase == engine::TouchPhase::Began) {
      downOn_[touch.fingerId] = ButtonAt(touch.position);
    } else if (touch.phase == engine::TouchPhase::Ended) {
      // A finger with no recorded start gets an empty entry here, so it reads as null and cannot
      // match.
      engine::Button* down = downOn_[touch.fingerId].Get();
      engine::Button* up = ButtonAt(touch.position);
      downOn_.erase(touch.fingerId);
      // Null is tested apart, since two misses would compare equal.
      if (!up || up != down) continue;
      ++taps_;
      engine::Log::Info("tap on {}", up->gameObject()->name());
      up->Click();
    } else if (touch.phase == engine::TouchPhase::Canceled) {
      downOn_.erase(touch.fingerId);
    }
  }
}

}  // namespace game
