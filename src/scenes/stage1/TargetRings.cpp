#include "control/DrawnLift.h"
#include "control/InputTouchManager.h"
#include "control/lightRingEventListener.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "match/BallEvent.h"
#include "match/GameTags.h"
#include "scenes/stage1/ControlLooks.h"
#include "scenes/stage1/ControlParts.h"

namespace game::stage1 {

using engine::GameObject;

TargetRingParts BuildTargetRings(const ControlsRoot& controls, BallEvent* ball) {
  // Target ring, with the good-save window inside it.
  GameObject* ringParent = controls.Add("LightRingParent");
  GameObject* lightRing = GameObject::Create("lightRing", &ringParent->transform());
  // A disc in the ring's plane: flat on the floor, or turned to the camera.
  controls.Target(lightRing, InputTouchManager::kTargetLayer, {1.0f, 1.0f, 0.05f});
  GameObject* ringFace = Visual(lightRing, "Ring", RingMesh("lightRing", 0.42f, 0.5f, kYellow));
  GameObject* window = Visual(ringParent, "lightRingSuper", RingMesh("goodSaveWindow", 0.47f, 0.5f, kGreen));
  // A ring on the floor stands 2.95 below a ball end point at 3, under the
  // court's painted surface: its drawing is lifted above it (the tap face
  // stays where the rules put it).
  ringFace->AddComponent<DrawnLift>()->lift = kFloorDrawLift;
  window->AddComponent<DrawnLift>()->lift = kFloorDrawLift + 0.05f;
  // Seen with the ring, by the side in turn only.
  window->SetLayer(InputTouchManager::kTargetLayer);
  window->SetActive(false);
  lightRing->SetActive(false);

  // Defence assists: where the computer's attack will land, and where on the net to block it.
  GameObject* chase = controls.Add("ChaseRing");
  chase->transform().SetRotation(glm::quat(glm::radians(glm::vec3(90.0f, 0.0f, 0.0f))));
  Visual(chase, "Ring", RingMesh("chaseRing", 6.0f, 7.5f, kCyan))->AddComponent<DrawnLift>()->lift =
      kFloorDrawLift;
  GameObject* blockAssist = controls.Add("Block_Assist_Ring");
  Visual(blockAssist, "Ring", RingMesh("blockAssistRing", 4.0f, 5.0f, kCyan));
  chase->SetActive(false);
  blockAssist->SetActive(false);
  ball->ChaseRing = chase;

  auto* listener = controls.Add("lightRingEventListener")->AddComponent<lightRingEventListener>();
  listener->ballEvent = ball;
  listener->lightRing = lightRing;
  listener->lightRingSuper = window;
  listener->lightRing_image = ringFace->GetComponent<engine::MeshRenderer>();
  listener->LightRingParent = ringParent;
  listener->ChaseRing = chase;
  listener->Block_Assist_Ring = blockAssist;

  // Where a human set will go: sweeps along the net until the tap.
  GameObject* tossRing = controls.Add("TossPosRing");
  Visual(tossRing, "Ring", RingMesh("tossPosRing", 4.0f, 5.0f, kGreen));
  tossRing->SetActive(false);
  return {lightRing, tossRing};
}

HitMarkParts BuildHitMarks(const ControlsRoot& controls) {
  // The floor as a touch target, for a dive.
  GameObject* floor = controls.Add("TouchFloor");
  floor->SetTag(Tags::kFloor);
  controls.Target(floor, InputTouchManager::kFloorLayer, {4000.0f, 0.2f, 4000.0f});

  GameObject* star = controls.Add("hitStar");
  Visual(star, "Star", StarMesh());
  star->SetActive(false);
  GameObject* errorRing = controls.Add("errorRing");
  errorRing->transform().SetRotation(glm::quat(glm::radians(glm::vec3(90.0f, 0.0f, 0.0f))));
  Visual(errorRing, "Ring", RingMesh("errorRing", 3.0f, 4.0f, kRed));
  errorRing->SetActive(false);
  return {star, errorRing};
}

}  // namespace game::stage1
