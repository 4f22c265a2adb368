/*
 * Sweeps a power gauge while enabled and hands its value to the ball when disabled. Update
 * advances value, then shows it through the slider, the bar's width and the fill's colour;
 * FixedUpdate drives only the panel's opacity.
 */
#include "control/SpikePanelManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Slider.h"
#include "match/BallEvent.h"
#include "match/MatchBall.h"

namespace game {

float SpikePanelManager::Advance(float from, float seconds) {
  // At 200 a second, 95 plus 0.05 s makes 105, which wraps to 5; a long frame can drop several
  // hundreds at once.
  float v = from + 200.0f * seconds;
  v -= 100.0f * std::floor(v / 100.0f);
  return std::clamp(v, 0.0f, 100.0f);
}

float SpikePanelManager::Pulse(double t) {
  // One cycle lasts 0.25 s: t = 0 gives 0, 0.0625 gives 0.5 and 0.125 gives 1. The remainder is
  // taken in double so that a large t keeps its fraction.
  return 1.0f - std::fabs(static_cast<float>(std::fmod(8.0 * t, 2.0)) - 1.0f);
}

void SpikePanelManager::Update() {
  value = Advance(value, engine::Time::deltaTime);
  if (engine::Slider* s = slider.Get()) s->SetValue(value);
  if (engine::GameObject* bar = FillBar.Get()) {
    glm::vec3 scale = bar->transform().localScale();
    // At least 0.01, so the bar keeps some width at value 0.
    scale.x = std::max(value / 100.0f, 0.01f);
    bar->transform().SetLocalScale(scale);
  }
  // The colour changes only between 20 and 80: the ends read as weak and full.
  const float t = std::clamp(value, 20.0f, 80.0f) / 100.0f;
  if (engine::MeshRenderer* fill = FillImage.Get())
    fill->material()->SetColor(ZeroPowerColor + (FullPowerColor - ZeroPowerColor) * t);
}

void SpikePanelManager::FixedUpdate() {
  if (engine::MeshRenderer* panel = spikePanelimage.Get()) {
    glm::vec4 c = panel->material()->color();
    c.a = Pulse(engine::Time::time);
    panel->material()->SetColor(c);
  }
}

void SpikePanelManager::OnDisable() {
  if (!ballEvent) ballEvent = FindMatchBall();
  if (BallEvent* ball = ballEvent.Get()) ball->hitPower = value;
}

}  // namespace game
