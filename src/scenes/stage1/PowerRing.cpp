#include <string>
#include <vector>

#include "control/InputTouchManager.h"
#include "control/PowerRingGauge.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "match/CourtGeometry.h"
#include "match/ballHitPower.h"
#include "scenes/stage1/ControlLooks.h"
#include "scenes/stage1/ControlParts.h"
#include "shell/Arena.h"

namespace game::stage1 {
namespace {

// Around the ball (radius 1.05), seen from the close view that follows the
// ball while the ring is up: about 600 reference pixels across.
constexpr float kPowerRingRadius = 1.8f;
// How far the close view stands from the ball (7 behind, 2 above).
constexpr float kFollowDistance = 7.28f;

// Tapped in the ring's own plane (it turns to the camera), so the offset
// from its centre is the aim; the whole ring spans the opponent's court.
void AddTouchFace(engine::GameObject* meter) {
  meter->SetLayer(InputTouchManager::kTargetLayer);
  auto* face = meter->AddComponent<engine::BoxCollider>();
  face->SetSize({2.0f * kPowerRingRadius, 2.0f * kPowerRingRadius, 0.1f});
  face->SetTrigger(true);
  face->SetEnabled(false);
  if (auto* gauge = meter->GetComponent<ballHitPower>()) {
    if (engine::Collider* old = gauge->powerCol.Get()) old->SetEnabled(false);
    gauge->powerCol = face;
  }
}

}  // namespace

PowerRingParts BuildPowerRing(const ControlsRoot& controls, engine::GameObject* meter) {
  meter->SetName("powerRing");
  if (controls.touchTargets) AddTouchFace(meter);
  // The ring and its gauge are drawn just in front of the ball as the
  // close view draws it, shrunk so that the ring's edge still lies over
  // the touch face's edge as the camera sees it.
  float drawnRadius = Court::kBallRadius;
  if (engine::Transform* ball = meter->transform().parent())
    if (ball->Find("BallLook")) drawnRadius *= BallLookScale(kFollowDistance);
  const float front = drawnRadius + 0.3f;
  const float k = (kFollowDistance - front) / kFollowDistance;
  const float r = kPowerRingRadius * k;
  std::vector<engine::GameObject*> looks = {
      // A dark band under the ring and gauge, so they read on the ball's colours.
      Visual(meter, "Backing", RingMesh("powerRingBacking", 0.52f * r, 0.88f * r, kShade, 72)),
      Visual(meter, "Ring", RingMesh("powerRing", 0.86f * r, r, kYellow)),
      // A dark edge outside the ring, so it reads on the ball's yellow too.
      Visual(meter, "Edge", RingMesh("powerRingEdge", r, 1.07f * r, kShade, 72)),
      Visual(meter, "Centre", RingMesh("powerRingCentre", 0.0f, 0.06f * r, kWhite, 12))};
  // The gauge: segments inside the ring, lit clockwise from the top as the
  // power rises, red to green.
  auto* gauge = meter->AddComponent<PowerRingGauge>();
  if (auto* power = meter->GetComponent<ballHitPower>()) gauge->slider = power->slider;
  constexpr int kSegments = 20;
  for (int i = 0; i < kSegments; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(kSegments);
    const glm::vec4 colour =
        glm::mix(glm::vec4(1.0f, 0.2f, 0.1f, 1.0f), glm::vec4(0.2f, 1.0f, 0.3f, 1.0f), t);
    engine::GameObject* segment =
        Visual(meter, "Gauge",
               ArcMesh("powerGauge" + std::to_string(i), 0.6f * r, 0.8f * r,
                       static_cast<float>(i) / kSegments, static_cast<float>(i + 1) / kSegments, colour));
    gauge->segments.push_back(segment);
    looks.push_back(segment);
  }
  for (std::size_t i = 0; i < looks.size(); ++i)
    // A hair apart so that the layers never fight over a pixel.
    looks[i]->transform().SetLocalPosition({0.0f, 0.0f, front + 0.02f * static_cast<float>(i == 0 ? 0 : 1)});
  return {meter, kPowerRingRadius};
}

}  // namespace game::stage1
