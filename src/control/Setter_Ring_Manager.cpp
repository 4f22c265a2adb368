/*
 * Runs a timed choice: enabling the object shows the panels, restarts the dump gauge and starts
 * the coroutines that turn the panels to the camera and count down. It ends when the count-down
 * runs out or when PanelsOff has left the tapped panel up for a moment; both deactivate the
 * object, and OnDisable stops the coroutines still running. The gauge advances by fixed steps of
 * game time, while the flip and the count-down use real time.
 */
#include "control/Setter_Ring_Manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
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
  // PanelsOff may have hidden these during the last choice, so each opening shows them again.
  if (engine::GameObject* backQuick = SetterRing_QuickSpike_BackRow.Get()) backQuick->SetActive(true);
  for (engine::GameObject* panel : {SetterRing_Dump.Get(), SetterRing_FrontPass.Get(),
                                    SetterRing_BackPass.Get(), SetterRing_QuickSpike.Get()})
    if (panel) panel->SetActive(true);
  Locate_QuickSpike_Button();
  // On a split screen the count-down shows on the half whose setter chooses.
  const BallEvent* ball = ballEvent.Get();
  // Without a second text or a ball, the first text is the one shown.
  const bool onSecondHalf = TimeText2 && ball && !ball->P1Turn;
  if (engine::Text* text = TimeText.Get()) text->gameObject()->SetActive(!onSecondHalf);
  if (engine::Text* text = TimeText2.Get()) text->gameObject()->SetActive(onSecondHalf);
  for (engine::GameObject* panel : {SetterRing_Dump.Get(), SetterRing_FrontPass.Get(),
                                    SetterRing_BackPass.Get(), SetterRing_QuickSpike.Get()})
    if (panel) StartCoroutine(LookAtCam(panel));
  StartCoroutine(Timer_Count_Down());
}

void Setter_Ring_Manager::OnDisable() {
  StopAllCoroutines();
  for (const engine::Ref<engine::Text>* t : {&TimeText, &TimeText2})
    if (engine::Text* text = t->Get()) text->gameObject()->SetActive(false);
}

float Setter_Ring_Manager::FacingPitch(const engine::Transform& panel, const glm::vec3& eye) {
  const engine::Transform* parent = panel.parent();
  // The panel's own rotation is left out of d, so its current tilt cannot feed back into the
  // result. An eye at d = (0, 3, -4) gives atan2(3, 4), about 36.9 degrees; an offset in x is
  // ignored.
  const glm::vec3 d =
      parent ? parent->InverseTransformPoint(eye) - panel.localPosition() : eye - panel.position();
  // Turning by a about x takes the face's (0, 0, -1) to (0, sin a, -cos a).
  return glm::degrees(std::atan2(d.y, -d.z));
}

engine::Coroutine Setter_Ring_Manager::LookAtCam(engine::GameObject* panel) {
  float tilt = 0.0f;
  for (;;) {
    const engine::Camera* camera = engine::Camera::main();
    const float facing = camera ? FacingPitch(panel->transform(), camera->transform()->position()) : 0.0f;
    // From lying on its back (its face to the sky) up to the camera.
    if (tilt < 89.0f) tilt = std::min(89.0f, tilt + kFlipRate * TimeScaleManager::RealDeltaTime());
    const float t = tilt / 89.0f;
    // Blends from 90 degrees at t = 0 to facing at t = 1: with facing at 30, halfway is 90 - 60 *
    // 0.5 = 60.
    panel->transform().SetLocalEulerAngles({90.0f + (facing - 90.0f) * t, 0.0f, 0.0f});
    co_await engine::Wait::NextFrame();
  }
}

std::string Setter_Ring_Manager::CountDownText(int seconds, float hundredths) {
  char text[16];
  // Just after a second is borrowed, hundredths can still be 100, which would print three digits
  // without the clamp.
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
      // Borrows a second as 100 hundredths. The first pass does so at once, turning 3 into 2 and
      // 100, so a first frame of 0.025 s shows 02:97.
      --seconds;
      hundredths = 100.0f;
    }
    hundredths -= 100.0f * TimeScaleManager::RealDeltaTime();
    for (const engine::Ref<engine::Text>* t : {&TimeText, &TimeText2})
      if (engine::Text* text = t->Get()) text->SetText(CountDownText(seconds, hundredths));
    co_await engine::Wait::NextFrame();
  }
  // Set before deactivating, because OnDisable stops this coroutine along with the others.
  TimeScaleManager::SetTimeScale(1.0f);
  gameObject()->SetActive(false);
}

void Setter_Ring_Manager::Panels_Off(engine::GameObject* HItted) { StartCoroutine(PanelsOff(HItted)); }

engine::Coroutine Setter_Ring_Manager::PanelsOff(engine::GameObject* Hitted) {
  for (engine::GameObject* panel :
       {SetterRing_Dump.Get(), SetterRing_FrontPass.Get(), SetterRing_BackPass.Get(),
        SetterRing_QuickSpike.Get(), SetterRing_QuickSpike_BackRow.Get()}) {
    // With null panels skipped first, a null Hitted simply hides every panel.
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
  // The count-down keeps running during the wait and may close the object sooner.
  gameObject()->SetActive(false);
}

void Setter_Ring_Manager::FixedUpdate() {
  if (DumpPowerOn) Dump_Power_On();
}

void Setter_Ring_Manager::Dump_Power_On() {
  float v = Dump_Power + kGaugeRate * engine::Time::fixedDeltaTime;
  // Wraps by whole hundreds so that the overshoot carries over: 99.2 plus a step of 1.6 gives
  // 100.8, which becomes 0.8.
  v -= 100.0f * std::floor(v / 100.0f);
  Dump_Power = std::clamp(v, 0.0f, 100.0f);
  for (std::size_t i = 0; i < Dump_sliders.size() && i < 2; ++i)
    if (engine::Slider* s = Dump_sliders[i].Get()) s->SetValue(Dump_Power);
}

float Setter_Ring_Manager::Get_Dump_Power() {
  // The gauge then stays frozen until OnEnable sets the flag again.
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
  // Here x is a local coordinate with fixed y and z, while the panel above moves in world space
  // and keeps its own y and z.
  if (engine::GameObject* backQuick = SetterRing_QuickSpike_BackRow.Get())
    backQuick->transform().SetLocalPosition(glm::vec3(x, 0.0f, -1.0f));
}

}  // namespace game
