#pragma once
// A value between two ends. Shown by a child named "Fill" (the part of the
// track up to the value: life bars, the power meter) and a `handleRect` that
// rides on the value. A finger on it sets the value where it is and drags it
// from there.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  enum class Direction { LeftToRight, BottomToTop };

  Slider();
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  Event<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);
  // Sets without raising onValueChanged.
  void SetValueWithoutNotify(float v);
  float normalizedValue() const {
    return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
  }
  void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

  // Moved along the track with the value (its anchors).
  RectTransform* handleRect() const { return handle_.Get(); }
  void SetHandleRect(RectTransform* handle);

  void OnPointerDown(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
  void OnDrag(PointerEventData& e) override;

 private:
  float Clamp(float v) const;
  void PlaceHandle();
  void SetFromPointer(const PointerEventData& e);
  float value_ = 0.0f;
  Ref<RectTransform> handle_;
};

}  // namespace engine
