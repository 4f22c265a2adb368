#include "control/InputTouchManager.h"
#include "control/blockController.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "match/BallEvent.h"
#include "scenes/stage1/ControlLooks.h"
#include "scenes/stage1/ControlParts.h"

namespace game::stage1 {
namespace {

// A bold frame with a light fill, seen from the far end of the court: the
// attack behind it stays in view.
engine::MeshDataPtr BlockBandMesh() {
  engine::MeshBuilder band("blockRing");
  const glm::vec4 fill{1.0f, 1.0f, 1.0f, 0.3f};
  const glm::vec4 frame{1.0f, 1.0f, 1.0f, 1.0f};
  for (float side : {1.0f, -1.0f}) {
    band.Quad({0.0f, 10.5f * side, 0.0f}, {100.0f, 0.0f, 0.0f}, {0.0f, 3.0f, 0.0f}, frame);
    band.Quad({0.0f, 10.5f * side, 0.0f}, {0.0f, 3.0f, 0.0f}, {100.0f, 0.0f, 0.0f}, frame);
    band.Quad({48.5f * side, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, {0.0f, 24.0f, 0.0f}, frame);
    band.Quad({48.5f * side, 0.0f, 0.0f}, {0.0f, 24.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, frame);
  }
  band.Quad({0.0f, 0.0f, 0.0f}, {94.0f, 0.0f, 0.0f}, {0.0f, 18.0f, 0.0f}, fill);
  band.Quad({0.0f, 0.0f, 0.0f}, {0.0f, 18.0f, 0.0f}, {94.0f, 0.0f, 0.0f}, fill);
  return band.Build();
}

}  // namespace

// A band along the net top, tappable only while shown.
engine::GameObject* BuildBlockBand(const ControlsRoot& controls, BallEvent* ball) {
  engine::GameObject* holder = controls.Add("BlockRingHolder");
  auto* block = holder->AddComponent<blockController>();
  block->ballEvent = ball;
  engine::GameObject* blockRing = engine::GameObject::Create("blockRing", &holder->transform());
  blockRing->transform().SetPosition({0.0f, 30.0f, 0.0f});
  controls.Target(blockRing, InputTouchManager::kBlockLayer, {100.0f, 24.0f, 4.0f});
  block->blockimage = Visual(blockRing, "Band", BlockBandMesh())->GetComponent<engine::MeshRenderer>();
  block->blockRingCanvas = blockRing;
  blockRing->SetActive(false);
  return holder;
}

}  // namespace game::stage1
