/*
 * Runs a looping gauge while the component is enabled and stores its reading as the ball event's
 * hitPower on disable. Switching the component off is therefore what fixes the power of the hit.
 */
#include "match/ballHitPower.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "match/BallEvent.h"

namespace game {

void ballHitPower::OnEnable() {
  hitPowerOn = true;
  if (slider) {
    // The gauge reads in power points.
    slider->minValue = 0.0f;
    slider->maxValue = 100.0f;
  }
  if (powerCol) powerCol->SetEnabled(true);
}

void ballHitPower::Update() {
  if (!hitPowerOn || !slider) return;
  float value = slider->value() + 200.0f * engine::Time::deltaTime;
  // Wraps round instead of stopping at the top: 95 and a frame of 0.05 s give 105, which becomes
  // 5. Taking the floor also covers a frame long enough for several laps.
  value -= 100.0f * std::floor(value / 100.0f);
  slider->SetValue(std::clamp(value, 0.0f, 100.0f));
  const float t = std::clamp(slider->value() / 100.0f, 0.0f, 1.0f);
  if (FillImage) FillImage->SetColor(ZeroPowerColor + t * (FullPowerColor - ZeroPowerColor));
}

void ballHitPower::FixedUpdate() {
  if (engine::Camera* cam = engine::Camera::main()) transform()->LookAt(cam->transform()->position());
}

void ballHitPower::OnDisable() {
  hitPowerOn = false;
  if (ballEvent && slider) ballEvent->hitPower = slider->value();
  if (powerCol) powerCol->SetEnabled(false);
}

}  // namespace game
