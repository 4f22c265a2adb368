/*
 * Turns a finger's position or a caller's number into a value between two ends and keeps the
 * handle on it. A touch becomes a fraction of the control's screen rectangle and goes through
 * SetNormalizedValue to SetValue, which clamps, places the handle and raises the event last, so
 * listeners find the handle already moved.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Slider::Slider() {
  colors.normal = ui_style::kHandle;
  colors.pressed = ui_style::kHandlePressed;
}

float Slider::Clamp(float v) const {
  // std::clamp needs its low end first, hence the sorting: with minValue 10 and maxValue 0, a v of
  // 12 gives 10.
  float out = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) out = std::round(out);
  return out;
}

void Slider::SetValue(float v) {
  const float next = Clamp(v);
  // Compared after clamping, so a drag on past an end raises nothing more.
  if (next == value_) return;
  value_ = next;
  PlaceHandle();
  onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamp(v);
  PlaceHandle();
}

void Slider::SetHandleRect(RectTransform* handle) {
  handle_ = handle;
  PlaceHandle();
}

void Slider::PlaceHandle() {
  RectTransform* handle = handle_.Get();
  if (!handle) return;
  const float t = std::clamp(normalizedValue(), 0.0f, 1.0f);
  const int axis = direction == Direction::LeftToRight ? 0 : 1;
  // Equal anchors make a point on this axis, so the handle moves without stretching.
  handle->anchorMin[axis] = handle->anchorMax[axis] = t;
}

void Slider::SetFromPointer(const PointerEventData& e) {
  EventSystem* events = EventSystem::current();
  UiNode node;
  if (!events || !events->ScreenRect(gameObject(), node)) return;
  const glm::vec2 size = node.max - node.min;
  float t = 0.0f;
  if (direction == Direction::LeftToRight) {
    if (size.x <= 0.0f) return;
    t = (e.position.x - node.min.x) / size.x;
  } else {
    if (size.y <= 0.0f) return;
    // With the rectangle from y 100 to 300, a finger at 150 gives 0.75.
    t = (node.max.y - e.position.y) / size.y;  // up the screen
  }
  SetNormalizedValue(std::clamp(t, 0.0f, 1.0f));
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e);
}

}  // namespace engine
