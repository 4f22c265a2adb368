#include "control/InputTouchManager.h"
#include "control/Setter_Ring_Manager.h"
#include "control/TwoPlay_Manager.h"
#include "control/VirtualCam.h"
#include "control/cameraMoveEventListener.h"
#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "match/HudPlacement.h"
#include "match/popUpTextControl.h"
#include "scenes/stage1/ControlParts.h"
#include "scenes/stage1/SceneParts.h"
#include "scenes/stage1/Stage1Controls.h"

namespace game::stage1 {
namespace {

using engine::GameObject;

struct VirtualCams {
  GameObject* normal = nullptr;
  GameObject* close = nullptr;
};

// Screen 1's two views, which the manager copies for screen 2.
VirtualCams BuildVirtualCams(SceneRoots& b, cameraMoveEventListener& cameraMove, int mode) {
  GameObject* rig = b.Root("VirtualCams");
  // The court from behind the own end line, drifting with the ball across.
  GameObject* normal = Child(rig, "P1_NormalCam");
  auto* court = normal->AddComponent<VirtualCam>();
  court->follow = cameraMove.ballpos;
  court->offset = {0.0f, 150.0f, -235.0f};
  court->followWeight = {0.5f, 0.0f, 0.0f};
  court->followReach = {25.0f, 0.0f};
  // Aimed so the net shows below the score board of its half.
  court->lookPoint = {0.0f, 0.0f, mode == 0 ? -30.0f : 5.0f};
  court->lookWeight = {0.25f, 0.0f, 0.0f};
  court->fieldOfView = mode == 0 ? 30.0f : 38.0f;
  // Close behind the ball while the power ring aims, as in a one-player game.
  GameObject* close = Child(rig, "P1_CloseUpCam");
  auto* behind = close->AddComponent<VirtualCam>();
  behind->follow = cameraMove.ballpos;
  behind->offset = {0.0f, 2.0f, -cameraMoveEventListener::kBehindBall};
  behind->followWeight = glm::vec3(1.0f);
  behind->lookPoint = glm::vec3(0.0f);
  behind->lookWeight = glm::vec3(1.0f);
  // Wider than a whole screen's close view: a half is low, and the ring
  // stays whole in it.
  behind->fieldOfView = mode == 0 ? 52.0f : 58.0f;
  close->SetActive(false);
  cameraMove.normalCam = normal;
  cameraMove.closeUpCam = close;
  return {normal, close};
}

void PlaceAtTop(GameObject* o, glm::vec2 at) {
  if (auto* r = o->GetComponent<engine::RectTransform>()) {
    r->anchorMin = r->anchorMax = r->pivot = {0.5f, 1.0f};
    r->anchoredPosition = at;
  }
}

// Each player's score board at the top of their own screen. The upright
// split's halves are wide and low: the board goes up to the edge, left of
// the pause control, to leave the net in view.
GameObject* BuildSecondCanvas(SceneRoots& b, const ScoreBoardUI& boardUi, int mode) {
  const glm::vec2 boardAt = mode == 0 ? glm::vec2(-50.0f, -12.0f) : glm::vec2(0.0f, -hud::kPortraitBoardTop);
  if (boardUi.root) PlaceAtTop(boardUi.root, boardAt);
  GameObject* canvas2Object = b.Root("Canvas_P2");
  canvas2Object->AddComponent<engine::Canvas>()->clickOnPress = true;  // as the first screen's
  if (GameObject* second = boardUi.second) {
    second->transform().SetParent(&canvas2Object->transform(), false);
    if (auto* placement = second->GetComponent<HudPlacement>()) placement->SetEnabled(false);
    PlaceAtTop(second, {0.0f, boardAt.y});
  }
  return canvas2Object;
}

}  // namespace

SecondScreenParts BuildSecondScreen(SceneRoots& b, const Stage1Controls& controls,
                                    cameraMoveEventListener& cameraMove, const HudParts& hud,
                                    popUpTextControl* refereeBoard) {
  const DataList* dataList = DataList::Instance;
  const int mode = dataList && dataList->gameData ? dataList->gameData->TwoplayScreenMode : 0;
  const VirtualCams cams = BuildVirtualCams(b, cameraMove, mode);
  GameObject* canvas2Object = BuildSecondCanvas(b, hud.board, mode);

  auto* manager = b.Root("TwoPlay_Manager")->AddComponent<TwoPlay_Manager>();
  manager->P1_cam = cameraMove.cam.Get() ? cameraMove.cam.Get() : controls.input->cam.Get();
  manager->P1_camListener = &cameraMove;
  manager->P1_NormalCam = cams.normal;
  manager->P1_CloseUpCam = cams.close;
  manager->P1_canvas = hud.canvas;
  manager->P2_canvas = canvas2Object->GetComponent<engine::Canvas>();
  cameraMove.waitPanel = MakeWaitPanel(hud.canvasObject);
  manager->Set_Camera(mode);
  SecondScreenParts out;
  out.canvas = canvas2Object;
  if (engine::Camera* second = manager->P2_cam.Get()) {
    b.roots.push_back(second->gameObject());
    out.input = BuildSecondScreenControls(controls, canvas2Object, second, hud.board.second);
    if (cameraMoveEventListener* listener2 = manager->P2_camListener.Get()) {
      listener2->waitPanel = MakeWaitPanel(canvas2Object);
      manager->WaitPanelOn(false);
    }
  }
  manager->WaitPanelOn(true);
  // The referee's board reads on screen 1, under its score board.
  if (refereeBoard)
    if (auto* boardCanvas = refereeBoard->GetComponent<engine::Canvas>()) {
      boardCanvas->renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
      boardCanvas->worldCamera = manager->P1_cam.Get();
    }
  return out;
}

GameObject* MakeWaitPanel(GameObject* canvas) {
  namespace ui = engine::ui;
  // Dims the court and takes the touches while it is up.
  GameObject* panel = ui::CreatePanel(&canvas->transform(), "WaitPanel", ui::Place::Fill(),
                                      {.color = {0.02f, 0.03f, 0.06f, 0.7f}});
  ui::CreateLabel(&panel->transform(), "Text", ui::Place::Sized({600.0f, 120.0f}),
                  "Wait for the other player", {.size = 44});
  panel->SetActive(false);
  return panel;
}

}  // namespace game::stage1
