#include "control/ServeControls.h"

#include <glm/glm.hpp>
#include <string>

#include "control/InputTouchManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"
#include "match/ClickBinding.h"

namespace game {
namespace {

// Above the foot of the prompt, clear of its corner buttons: a half screen's
// is shorter. Kept from the foot so a landscape screen shows them whole.
constexpr float kHalfButtonsUp = 200.0f;
constexpr float kButtonsUp = 290.0f;

engine::Button* MakeButton(const std::string& name, engine::Transform* parent, glm::vec2 position,
                           const std::string& caption, bool half = false) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->anchoredPosition = position;
  rect->anchorMin = rect->anchorMax = {0.5f, 0.0f};
  rect->anchoredPosition.y = half ? kHalfButtonsUp : kButtonsUp;
  rect->sizeDelta = {240.0f, 120.0f};  // a thumb's target, 96 px at the least
  return engine::ui_controls::AddButton(go, caption, 32);
}

}  // namespace

ServeControlsUI MakeServeControls(InputTouchManager& input, engine::GameObject* scoreboard,
                                  engine::Transform* parent, bool half) {
  ServeControlsUI ui;
  ui.clickTServe = engine::GameObject::Create("clickTServe", parent);
  // The prompt covers the screen, so the controls on it (the time-out and
  // blocker buttons in its corners) can anchor to the screen's edges.
  auto* promptRect = ui.clickTServe->AddComponent<engine::RectTransform>();
  promptRect->anchorMin = {0.0f, 0.0f};
  promptRect->anchorMax = {1.0f, 1.0f};
  promptRect->sizeDelta = {0.0f, 0.0f};
  engine::Transform* prompt = &ui.clickTServe->transform();

  // The serve button holds the two serve types a human server chooses from.
  engine::GameObject* serve = engine::GameObject::Create("Serve_button", prompt);
  auto* serveRect = serve->AddComponent<engine::RectTransform>();
  serveRect->anchorMin = {0.0f, 0.0f};
  serveRect->anchorMax = {1.0f, 1.0f};
  serveRect->sizeDelta = {0.0f, 0.0f};
  ui.floatServeButton = MakeButton("FloatServe", &serve->transform(), {-150.0f, -350.0f}, "SERVE", half);
  ui.jumpServeButton = MakeButton("JumpServe", &serve->transform(), {150.0f, -350.0f}, "JUMP SERVE", half);
  BindClick(ui.floatServeButton, &input, &InputTouchManager::ServeNow, InputTouchManager::kServeFloat);
  BindClick(ui.jumpServeButton, &input, &InputTouchManager::ServeNow, InputTouchManager::kServeJump);

  // While the computer serves, the person starts its serve with a tap.
  ui.tapButton = MakeButton("Tap_button", prompt, {0.0f, -350.0f}, "READY", half);
  BindClick(ui.tapButton, &input, &InputTouchManager::ServeNow, 0);

  // Below the score board and the pause button, clear of both.
  ui.subsButton = MakeButton("Subs_button", prompt, {0.0f, 0.0f}, "SUBS");
  if (auto* subs = ui.subsButton->gameObject()->GetComponent<engine::RectTransform>()) {
    subs->anchorMin = subs->anchorMax = {1.0f, 1.0f};
    subs->anchoredPosition = {-130.0f, -280.0f};
  }

  input.clickTServe = ui.clickTServe;
  input.Serve_button = serve;
  input.Tap_button = ui.tapButton->gameObject();
  input.Subs_button = ui.subsButton->gameObject();
  input.scoreboard = scoreboard;
  ui.clickTServe->SetActive(false);
  return ui;
}

}  // namespace game
