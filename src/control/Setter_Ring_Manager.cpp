#include "control/Setter_Ring_Manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "match/BallEvent.h"
#include "match/MatchBall.h"

namespace game {

void Setter_Ring_Manager::Awake() {
  if (!ballEvent) ballEvent = FindMatchBall();
  // The panel stays closed until a human setter's turn opens it.
  gameObject()->SetActive(false);
}

void Setter_Ring_Manager::OnEnable() {
  DumpPowerOn = true;
  if (engine::GameObject* backQuick = SetterRing_QuickSpike_BackRow.Get()) backQuick->SetActive(true);
  Locate_QuickSpike_Button();
}

void Setter_Ring_Manager::FixedUpdate() {
  if (DumpPowerOn) Dump_Power_On();
}

void Setter_Ring_Manager::Dump_Power_On() {
  float v = Dump_Power + kGaugeRate * engine::Time::fixedDeltaTime;
  v -= 100.0f * std::floor(v / 100.0f);
  Dump_Power = std::clamp(v, 0.0f, 100.0f);
  for (std::size_t i = 0; i < Dump_sliders.size() && i < 2; ++i)
    if (engine::Slider* s = Dump_sliders[i].Get()) s->SetValue(Dump_Power);
}

float Setter_Ring_Manager::Get_Dump_Power() {
  DumpPowerOn = false;
  return Dump_Power;
}

void Setter_Ring_Manager::Locate_QuickSpike_Button() {
  const BallEvent* ball = ballEvent.Get();
  if (!ball) return;
  const float x = std::clamp(ball->EndPoint.x, -kQuickPanelReach, kQuickPanelReach);
  if (engine::GameObject* quick = SetterRing_QuickSpike.Get()) {
    glm::vec3 p = quick->transform().position();
    p.x = x;
    quick->transform().SetPosition(p);
  }
  if (engine::GameObject* backQuick = SetterRing_QuickSpike_BackRow.Get())
    backQuick->transform().SetLocalPosition(glm::vec3(x, 0.0f, -1.0f));
}

}  // namespace game
