/*
 * Builds the touch controls of a match and connects them to the component that reads them.
 * BuildStage1Controls runs the part builders one after another under one root, collects their
 * handles in a TouchWiring, and has WireTouchInput copy that into the first screen's input. The
 * wiring is also returned, so BuildSecondScreenControls can later give a second input the same
 * court targets with its own camera and canvas. TargetPixels stands apart: it only measures how
 * large a court length looks through a camera.
 */
#include "scenes/stage1/Stage1Controls.h"

#include "control/InputTouchManager.h"
#include "control/ServeControls.h"
#include "control/Setter_Ring_Manager.h"
#include "control/Tutorial_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "match/BallEvent.h"
#include "match/MatchSettings.h"
#include "scenes/stage1/ControlLooks.h"
#include "scenes/stage1/ControlParts.h"
#include "scenes/stage1/HudPanels.h"

namespace game {

using engine::GameObject;

// Projects both ends of a segment centred on the point and measures the distance between them on
// the screen. The result is scaled to a 720 wide screen: a span of 200 pixels on a 1440 wide
// screen gives 100.
float TargetPixels(const engine::Camera& camera, const glm::vec3& worldPoint, float worldSize) {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  const glm::vec3 toCamera = glm::normalize(camera.transform()->position() - worldPoint);
  // Measured across the view, upright on the screen.
  glm::vec3 side = glm::cross(toCamera, glm::vec3(0.0f, 1.0f, 0.0f));
  // Looking straight down or up, the cross product is near zero and normalizing it would give no
  // usable direction, so the world's x axis stands in.
  if (glm::length(side) < 1e-4f) side = glm::vec3(1.0f, 0.0f, 0.0f);
  const glm::vec3 up = glm::normalize(glm::cross(glm::normalize(side), toCamera));
  const glm::vec3 a = camera.WorldToScreenPoint(worldPoint - up * (0.5f * worldSize), w, h);
  const glm::vec3 b = camera.WorldToScreenPoint(worldPoint + up * (0.5f * worldSize), w, h);
  return glm::length(glm::vec2(b - a)) * 720.0f / w;
}

// Copies the handles, so later changes to the wiring do not reach the input. A null power ring
// leaves the input's own ring and radius as they are; the other fields are overwritten even when
// null.
void WireTouchInput(InputTouchManager& input, const TouchWiring& wiring) {
  input.ballEvent = wiring.ball;
  input.lightRing = wiring.lightRing;
  if (wiring.powerRing) {
    input.powerRing = wiring.powerRing;
    input.powerRingRadius = wiring.powerRingRadius;
  }
  input.spikePanel = wiring.spikePanel;
  input.blockRing = wiring.blockRing;
  input.TossPosRing = wiring.tossRing;
  input.SetterRing = wiring.setterRing;
  input.setterRingManager = wiring.setterRingManager;
  input.hitStar = wiring.hitStar;
  input.BallHightLightEffect = wiring.ballHighlight;
  input.errorRing = wiring.errorRing;
}

// The canvas in the parts must not be null, while the power meter and the time-out manager may be.
Stage1Controls BuildStage1Controls(const Stage1ControlParts& parts) {
  Stage1Controls out;
  // One switched-off root; what shows and hides is switched off below it,
  // so nothing is seen before its component decides.
  stage1::ControlsRoot controls;
  controls.root = GameObject::Create("TouchControls");
  controls.root->SetActive(false);
  out.roots.push_back(controls.root);
  controls.touchTargets = match_settings::SideIsHuman(true) || match_settings::SideIsHuman(false);
  // The touch layers meet nothing: only rays see them.
  if (engine::PhysicsWorld* physics = controls.touchTargets ? engine::PhysicsWorld::Instance() : nullptr) {
    for (int layer :
         {InputTouchManager::kBlockLayer, InputTouchManager::kTargetLayer, InputTouchManager::kFloorLayer})
      for (int other = 0; other < 32; ++other) physics->IgnoreLayerCollision(layer, other);
  }

  // Screen 1's: its camera is the main camera, built later.
  GameObject* inputObject = controls.Add("InputTouchManager");
  auto* input = inputObject->AddComponent<InputTouchManager>();
  out.input = input;
  // A reference into the result, so what is filled in below is also what the second screen is
  // wired from.
  TouchWiring& wiring = out.wiring;
  wiring.ball = parts.ball;

  if (GameObject* meter = parts.powerMeter) {
    const stage1::PowerRingParts ring = stage1::BuildPowerRing(controls, meter);
    wiring.powerRing = ring.ring;
    wiring.powerRingRadius = ring.radius;
  }
  const stage1::TargetRingParts rings = stage1::BuildTargetRings(controls, parts.ball);
  wiring.lightRing = rings.lightRing;
  wiring.tossRing = rings.tossRing;
  wiring.spikePanel = stage1::BuildSpikePanel(controls, parts.ball);
  wiring.blockRing = stage1::BuildBlockBand(controls, parts.ball);
  const stage1::HitMarkParts marks = stage1::BuildHitMarks(controls);
  wiring.hitStar = marks.hitStar;
  wiring.errorRing = marks.errorRing;
  wiring.ballHighlight = parts.ballHighlight;
  engine::Transform* canvas = &parts.canvas->transform();
  const stage1::SetterPanelParts setter =
      stage1::BuildSetterPanels(controls, inputObject, parts.ball, canvas);
  wiring.setterRing = setter.ring;
  wiring.setterRingManager = setter.manager;
  // Runs only once the handles above are gathered, because it copies them.
  WireTouchInput(*input, wiring);

  engine::Ref<Tutorial_Manager> tips(stage1::BuildTips(controls, canvas));
  // Both links hold their own copy of the reference and test it at each call: without a tutorial
  // manager the click does nothing and the other link answers false.
  input->Tutorial_GameStart_ClickLink = [tips](int scene) {
    if (Tutorial_Manager* t = tips.Get()) t->Tutorial_GameStart_Click(scene);
  };
  input->TutorialAnimPlayingLink = [tips] { return tips && tips->AnimPlaying(); };

  // The serve prompt on the screen.
  ServeControlsUI serve = MakeServeControls(*input, parts.scoreboard, canvas, parts.half);
  // Comes after the serve prompt, whose clickTServe it is given.
  if (parts.timeOut) MakeTimeOutPanel(*parts.timeOut, serve.clickTServe, canvas);
  return out;
}

// Needs the first screen's input to exist: the new one becomes its sibling, under the same root,
// and so adds no root of its own.
InputTouchManager* BuildSecondScreenControls(const Stage1Controls& first, GameObject* canvas,
                                             engine::Camera* camera, GameObject* scoreboard) {
  GameObject* object = GameObject::Create("InputTouchManager_P2", first.input->transform()->parent());
  auto* input = object->AddComponent<InputTouchManager>();
  WireTouchInput(*input, first.wiring);
  input->P1input = false;
  input->cam = camera;
  MakeServeControls(*input, scoreboard, &canvas->transform(), true);
  return input;
}

}  // namespace game
