#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class Slider : public Component {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  Event<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);
  // Sets without raising onValueChanged.
  void SetValueWithoutNotify(float v) { value_ = Clamp(v); }
  float normalizedValue() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f; }

 private:
  float Clamp(float v) const;
  float value_ = 0.0f;
};

}  // namespace engine
