#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::Clamp(float v) const {
  float out = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) out = std::round(out);
  return out;
}

void Slider::SetValue(float v) {
  const float next = Clamp(v);
  if (next == value_) return;
  value_ = next;
  onValueChanged.Raise(value_);
}

}  // namespace engine
