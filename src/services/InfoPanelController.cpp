/*
 * Shows a text on one shared panel and takes it down again from a coroutine timed in real seconds.
 * Both ways of showing raise shown_, and a hide acts only if its number is still the latest. The
 * reset count-down does not hide the panel; it ends by quitting.
 */
#include "services/InfoPanelController.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace game {

void InfoPanelController::Awake() {
  instance_.KeepFirst();
  if (!panel && transform()->childCount() > 0) panel = transform()->GetChild(0)->gameObject();
}

void InfoPanelController::OnDestroy() { instance_.Release(); }

void InfoPanelController::InfoPanelOn(const std::string& text, float waittime) {
  if (infoText) infoText->SetText(text);
  if (panel) panel->SetActive(true);
  // If A is shown as 1 for 5 s and B as 2 two seconds later, A's end finds shown_ at 2 and leaves
  // B up.
  StartCoroutine(HideAfter(text, waittime, ++shown_));
}

engine::Coroutine InfoPanelController::HideAfter(std::string text, float waittime, int shown) {
  engine::Log::Warn("{}", text);
  co_await engine::Wait::Realtime(waittime);
  if (shown == shown_ && panel) panel->SetActive(false);
}

void InfoPanelController::GameResetInfo(const std::string& text, float waittime) {
  ++shown_;  // no earlier message's end hides the count-down
  if (panel) panel->SetActive(true);
  StartCoroutine(CountDownAndQuit(text, waittime));
}

// Counted in real seconds: the player reads them off the screen.
engine::Coroutine InfoPanelController::CountDownAndQuit(std::string text, float waittime) {
  const double start = engine::Time::unscaledTime;
  for (;;) {
    const double elapsed = engine::Time::unscaledTime - start;
    if (elapsed >= waittime) break;
    if (ButtonBack) ButtonBack->SetActive(false);
    // Rounded to the nearest second: a 3 s wait shows 3 at first, 2 once 0.5 s has passed, and 0
    // in the last half second.
    const long left = std::lround(waittime - elapsed);
    if (infoText) infoText->SetText(text + " " + std::to_string(left));
    co_await engine::Wait::NextFrame();
  }
  co_await engine::Wait::NextFrame();
  engine::Application::Quit();
}

}  // namespace game
