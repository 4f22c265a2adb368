/*
 * Turns a slider's value into a count of lit segments on each late update, and switches only the
 * segments whose state differs.
 */
#include "control/PowerRingGauge.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"

namespace game {

int PowerRingGauge::Lit(float value, int count) {
  const float v = std::clamp(value, 0.0f, 100.0f);
  // The 1e-4 stops a product rounded to just under a whole number from losing a segment: 50 with
  // 12 segments gives 6.0001, so 6.
  return std::clamp(static_cast<int>(std::floor(v / 100.0f * static_cast<float>(count) + 1e-4f)), 0, count);
}

void PowerRingGauge::LateUpdate() {
  const engine::Slider* gauge = slider.Get();
  if (!gauge) return;
  const int lit = Lit(gauge->value(), static_cast<int>(segments.size()));
  for (std::size_t i = 0; i < segments.size(); ++i)
    if (engine::GameObject* s = segments[i].Get(); s && s->activeSelf() != (static_cast<int>(i) < lit))
      s->SetActive(static_cast<int>(i) < lit);
}

}  // namespace game
