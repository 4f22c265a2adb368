/*
 * Fits a widget to the screen's safe area: Update compares the live size and insets with those of
 * the last fit and calls Fit only on a difference.
 */
#include "engine/ui/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace engine {

void SafeArea::Update() {
  if (fittedSize_ != glm::ivec2(Screen::width(), Screen::height()) ||
      !(fittedInsets_ == Screen::safeInsets()))
    Fit();
}

void SafeArea::Fit() {
  auto* rect = gameObject()->GetComponent<RectTransform>();
  if (!rect) return;
  fittedSize_ = {Screen::width(), Screen::height()};
  fittedInsets_ = Screen::safeInsets();
  // Screen pixels to the canvas's reference pixels (y up).
  const float k = 1.0f / CanvasScaleFactor(glm::vec2(fittedSize_));
  const ScreenInsets& in = fittedInsets_;
  rect->anchorMin = {0.0f, 0.0f};
  rect->anchorMax = {1.0f, 1.0f};
  rect->pivot = {0.5f, 0.5f};
  rect->sizeDelta = -k * glm::vec2(in.left + in.right, in.top + in.bottom);
  // With k 0.5, top inset 80 and bottom 40, the height loses 60 and the centre drops 10.
  rect->anchoredPosition = 0.5f * k * glm::vec2(in.left - in.right, in.bottom - in.top);
}

}  // namespace engine
