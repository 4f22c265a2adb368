/*
 * Hands the menu's links to the platform's URL opener, and runs the promotion icon as one
 * coroutine started with its component. The link handlers share Open, which reports a failed
 * opening on the info panel when there is one.
 */
#include "shell/Contact_Click.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/OpenURL.h"
#include "engine/ui/CanvasGroup.h"
#include "services/InfoPanelController.h"

namespace game {

// The address is kept before the attempt, so lastAddress() gives it after a failure too.
void Contact_Click::Open(const std::string& url) {
  last_ = url;
  if (!engine::Platform::OpenURL(url) && InfoPanelController::Ins)
    InfoPanelController::Ins->InfoPanelOn("Cannot open " + url, 3.0f);
}

void Contact_Click::Mail_OnClick() { Open(addresses.mail); }
void Contact_Click::Supporter_OnClick() { Open(addresses.supporter); }
void Contact_Click::Social_OnClick() { Open(addresses.social); }
void Contact_Click::Videos_OnClick() { Open(addresses.videos); }

void ShowNewGame::Start() { StartCoroutine(IconSequence()); }

void ShowNewGame::Click() {
  if (NewGameIcon && !NewGameIcon->interactable) return;
  engine::Platform::OpenURL(storeAddress);
}

engine::Coroutine ShowNewGame::IconSequence() {
  engine::CanvasGroup* icon = NewGameIcon.Get();
  if (!icon) co_return;
  icon->gameObject()->SetActive(true);
  icon->alpha = 0.0f;
  icon->interactable = false;
  icon->blocksRaycasts = false;
  while (NewGameIcon && NewGameIcon->alpha <= 1.0f) {
    NewGameIcon->alpha += 0.8f * engine::Time::deltaTime;
    co_await engine::Wait::NextFrame();
  }
  if (!NewGameIcon) co_return;
  // The loop ends only once alpha has passed 1, so it is set back to exactly 1 here.
  NewGameIcon->alpha = 1.0f;
  NewGameIcon->interactable = true;
  NewGameIcon->blocksRaycasts = true;
  co_await engine::Wait::Seconds(10.0f);
  while (NewGameIcon && NewGameIcon->alpha > 0.05f) {
    NewGameIcon->alpha = std::clamp(NewGameIcon->alpha - 0.5f * engine::Time::deltaTime, 0.0f, 1.0f);
    co_await engine::Wait::NextFrame();
  }
  if (!NewGameIcon) co_return;
  NewGameIcon->interactable = false;
  NewGameIcon->blocksRaycasts = false;
  NewGameIcon->gameObject()->SetActive(false);
}

}  // namespace game
