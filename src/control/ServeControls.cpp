#include "control/ServeControls.h"

#include <glm/glm.hpp>
#include <string>

#include "control/InputTouchManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"

namespace game {
namespace {

// Above the foot of the prompt, clear of its corner buttons: a half screen's
// is shorter. Kept from the foot so a landscape screen shows them whole.
constexpr float kHalfButtonsUp = 200.0f;
constexpr float kButtonsUp = 290.0f;
constexpr glm::vec2 kServeButtonSize{240.0f, 120.0f};  // a thumb's target, 96 px at the least

engine::Button* ServeButton(const std::string& name, engine::Transform* parent, float x,
                            const std::string& caption, bool half) {
  namespace ui = engine::ui;
  return ui::CreateButton(
      parent, name,
      ui::Place::At(ui::anchor::kBottom, {x, half ? kHalfButtonsUp : kButtonsUp}, kServeButtonSize), caption,
      {.textSize = 32});
}

}  // namespace

ServeControlsUI MakeServeControls(InputTouchManager& input, engine::GameObject* scoreboard,
                                  engine::Transform* parent, bool half) {
  namespace ui = engine::ui;
  ServeControlsUI out;
  // The prompt covers the screen, so the controls on it (the time-out and
  // blocker buttons in its corners) can anchor to the screen's edges.
  out.clickTServe = ui::CreateBox(parent, "clickTServe", ui::Place::Fill());
  engine::Transform* prompt = &out.clickTServe->transform();

  // The serve button holds the two serve types a human server chooses from.
  engine::GameObject* serve = ui::CreateBox(prompt, "Serve_button", ui::Place::Fill());
  out.floatServeButton = ServeButton("FloatServe", &serve->transform(), -150.0f, "SERVE", half);
  out.jumpServeButton = ServeButton("JumpServe", &serve->transform(), 150.0f, "JUMP SERVE", half);
  ui::OnClick(out.floatServeButton, &input, &InputTouchManager::ServeNow, InputTouchManager::kServeFloat);
  ui::OnClick(out.jumpServeButton, &input, &InputTouchManager::ServeNow, InputTouchManager::kServeJump);

  // While the computer serves, the person starts its serve with a tap.
  out.tapButton = ServeButton("Tap_button", prompt, 0.0f, "READY", half);
  ui::OnClick(out.tapButton, &input, &InputTouchManager::ServeNow, 0);

  // Below the score board and the pause button, clear of both.
  out.subsButton = ui::CreateButton(
      prompt, "Subs_button", ui::Place::At(ui::anchor::kTopRight, {-130.0f, -280.0f}, kServeButtonSize),
      "SUBS", {.textSize = 32});

  input.clickTServe = out.clickTServe;
  input.Serve_button = serve;
  input.Tap_button = out.tapButton->gameObject();
  input.Subs_button = out.subsButton->gameObject();
  input.scoreboard = scoreboard;
  out.clickTServe->SetActive(false);
  return out;
}

}  // namespace game
