#include "engine/render/Camera.h"

#include "control/InputTouchManager.h"
#include "control/VirtualCam.h"
#include "control/cameraMoveEventListener.h"
#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "match/BallEvent.h"
#include "scenes/stage1/SceneParts.h"
#include "scenes/stage1/Stage1Controls.h"

namespace game::stage1 {

cameraMoveEventListener* BuildMainCamera(SceneRoots& b, const BallParts& ball,
                                         const Stage1Controls& controls) {
  engine::GameObject* cameraObject = b.Root("Main Camera");
  cameraObject->SetTag(engine::Camera::kMainCameraTag);
  cameraObject->transform().SetPosition({0.0f, 60.0f, -190.0f});
  cameraObject->transform().LookAt({0.0f, 0.0f, 0.0f});
  controls.input->cam = cameraObject->AddComponent<engine::Camera>();
  auto* cameraMove = cameraObject->AddComponent<cameraMoveEventListener>();
  cameraMove->ballEvent = ball.event;
  cameraMove->ballpos = ball.ball;
  cameraMove->lightRingpos = controls.wiring.lightRing;
  cameraMove->powerRing = ball.powerMeter;
  cameraMove->spikePanel = controls.wiring.spikePanel;
  // The winners seen from the net once the match is won; two players keep
  // their own halves' views.
  const DataList* data = DataList::Instance;
  if (!(data && data->gameData && data->gameData->Is2playGame)) {
    // Under the camera, not a root: the scene switches every root on, and
    // this view waits for the win.
    engine::GameObject* celebration =
        engine::GameObject::Create("CelebrationCam", &cameraObject->transform());
    celebration->AddComponent<VirtualCam>();
    celebration->SetActive(false);
    cameraMove->celebrationCam = celebration;
  }
  return cameraMove;
}

}  // namespace game::stage1
