#include "control/InputTouchManager.h"
#include "control/SpikePanelManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "match/BallEvent.h"
#include "scenes/stage1/ControlLooks.h"
#include "scenes/stage1/ControlParts.h"

namespace game::stage1 {

using engine::GameObject;

// Over the opponent's half: the tap is the aim.
GameObject* BuildSpikePanel(const ControlsRoot& controls, BallEvent* ball) {
  const glm::quat flat(glm::radians(glm::vec3(90.0f, 0.0f, 0.0f)));
  GameObject* spikePanel = controls.Add("spikePanel");
  spikePanel->transform().SetPosition({0.0f, 3.0f, 45.5f});
  controls.Target(spikePanel, InputTouchManager::kTargetLayer, {92.8f, 0.2f, 91.0f});
  GameObject* spikeFace = Visual(spikePanel, "Face", PanelMesh("spikePanel", {92.8f, 91.0f}, kPanel));
  spikeFace->transform().SetLocalRotation(flat);
  // Its power gauge: a bar across the middle of the far court that fills
  // from the left over a dark track, where the eye already is (at the net
  // the net hid it), and the same place seen from either end.
  GameObject* track = Visual(spikePanel, "GaugeTrack", PanelMesh("spikeGaugeTrack", {92.8f, 9.0f}, kShade));
  track->transform().SetLocalRotation(flat);
  track->transform().SetLocalPosition({0.0f, 0.35f, 0.0f});
  GameObject* gaugeBar = GameObject::Create("Gauge", &spikePanel->transform());
  gaugeBar->transform().SetLocalPosition({-46.4f, 0.5f, 3.0f});
  engine::MeshBuilder bar("spikeGauge");
  bar.Quad({46.4f, 0.0f, 0.0f}, {92.8f, 0.0f, 0.0f}, {0.0f, 0.0f, -6.0f}, kWhite);
  bar.Quad({46.4f, 0.0f, 0.0f}, {0.0f, 0.0f, -6.0f}, {92.8f, 0.0f, 0.0f}, kWhite);
  auto* renderer = gaugeBar->AddComponent<engine::MeshRenderer>();
  renderer->SetMeshData(bar.Build());
  renderer->SetCastShadows(false);

  auto* spikeGauge = spikePanel->AddComponent<SpikePanelManager>();
  spikeGauge->ballEvent = ball;
  spikeGauge->FillBar = gaugeBar;
  spikeGauge->FillImage = renderer;
  spikeGauge->spikePanelimage = spikeFace->GetComponent<engine::MeshRenderer>();
  spikePanel->SetActive(false);
  return spikePanel;
}

}  // namespace game::stage1
