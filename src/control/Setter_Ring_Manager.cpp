#include "control/Setter_Ring_Manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/BallEvent.h"
#include "match/MatchBall.h"
#include "services/TimeScaleManager.h"

namespace game {

void Setter_Ring_Manager::Awake() {
  if (!ballEvent) ballEvent = FindMatchBall();
  // The panel stays closed until a human setter's turn opens it.
  gameObject()->SetActive(false);
}

void Setter_Ring_Manager::OnEnable() {
  DumpPowerOn = true;
  if (engine::GameObject* backQuick = SetterRing_QuickSpike_BackRow.Get()) backQuick->SetActive(true);
  for (engine::GameObject* panel : {SetterRing_Dump.Get(), SetterRing_FrontPass.Get(),
                                    SetterRing_BackPass.Get(), SetterRing_QuickSpike.Get()})
    if (panel) panel->SetActive(true);
  Locate_QuickSpike_Button();
  if (engine::Text* text = TimeText.Get()) text->gameObject()->SetActive(true);
  StartCoroutine(Timer_Count_Down());
}

void Setter_Ring_Manager::OnDisable() {
  StopAllCoroutines();
  if (engine::Text* text = TimeText.Get()) text->gameObject()->SetActive(false);
}

std::string Setter_Ring_Manager::CountDownText(int seconds, float hundredths) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", std::max(seconds, 0),
                std::clamp(static_cast<int>(hundredths), 0, 99));
  return text;
}

engine::Coroutine Setter_Ring_Manager::Timer_Count_Down() {
  int seconds = 3;
  float hundredths = 0.0f;
  for (;;) {
    if (hundredths <= 0.0f) {
      if (seconds <= 0) break;
      --seconds;
      hundredths = 100.0f;
    }
    hundredths -= 100.0f * TimeScaleManager::RealDeltaTime();
    if (engine::Text* text = TimeText.Get()) text->SetText(CountDownText(seconds, hundredths));
    co_await engine::Wait::NextFrame();
  }
  TimeScaleManager::SetTimeScale(1.0f);
  gameObject()->SetActive(false);
}

void Setter_Ring_Manager::Panels_Off(engine::GameObject* HItted) { StartCoroutine(PanelsOff(HItted)); }

engine::Coroutine Setter_Ring_Manager::PanelsOff(engine::GameObject* Hitted) {
  for (engine::GameObject* panel :
       {SetterRing_Dump.Get(), SetterRing_FrontPass.Get(), SetterRing_BackPass.Get(),
        SetterRing_QuickSpike.Get(), SetterRing_QuickSpike_BackRow.Get()}) {
    if (!panel) continue;
    // The back-row quick panel lives on the back-row panel: keep that one up under it.
    const bool keep = panel == Hitted ||
                      (panel == SetterRing_BackPass.Get() && Hitted == SetterRing_QuickSpike_BackRow.Get());
    panel->SetActive(keep);
  }
  float timer = 0.0f;
  while (timer < 0.5f) {
    co_await engine::Wait::NextFrame();
    timer += engine::Time::fixedDeltaTime;
  }
  gameObject()->SetActive(false);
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
