/*
 * Splits the display between two players. TwoPlayLayout turns a mode into viewports, roll and
 * orientation, and Set_Camera applies them, first building screen 2's camera, virtual cameras and
 * listener from screen 1's if there is no second camera yet. Awake decides whether the match has
 * two players at all; if not, it keeps the start-up camera and removes screen 1's virtual cameras
 * and this component. Waiting panels are reached through each screen's listener, so both listeners
 * have to be wired before a panel can show.
 */
#include "control/TwoPlay_Manager.h"

#include "control/VirtualCam.h"
#include "control/cameraMoveEventListener.h"
#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "services/ScreenRotator.h"

namespace game {
namespace {

// A virtual camera of screen 1, copied for screen 2 beside it.
engine::GameObject* CopyVirtualCam(engine::GameObject* from, const std::string& name) {
  // Nothing to copy gives null, which leaves screen 2's reference empty; later uses check for
  // that.
  if (!from) return nullptr;
  engine::Transform* parent = from->transform().parent();
  engine::GameObject* to = engine::GameObject::Create(name, parent);
  to->transform().SetPositionAndRotation(from->transform().position(), from->transform().rotation());
  if (const VirtualCam* v = from->GetComponent<VirtualCam>()) {
    // Settings are copied one by one, so a field added to VirtualCam needs a line here too, or
    // screen 2 keeps its default.
    auto* copy = to->AddComponent<VirtualCam>();
    copy->follow = v->follow;
    copy->offset = v->offset;
    copy->followWeight = v->followWeight;
    copy->lookPoint = v->lookPoint;
    copy->lookWeight = v->lookWeight;
    copy->followReach = v->followReach;
    copy->fieldOfView = v->fieldOfView;
    copy->roll = v->roll;
  }
  // Only active virtual cameras are followed, so the copy starts live or idle just as its source
  // is.
  to->SetActive(from->activeSelf());
  return to;
}

}  // namespace

TwoPlayScreens TwoPlayLayout(int mode) {
  TwoPlayScreens s;
  if (mode == 1 || mode == 2) {
    // Rects are x, y, width, height: starting at x = 0.5 with width 0.5 is the right half.
    s.p1 = {0.5f, 0.0f, 0.5f, 1.0f};
    s.p2 = {0.0f, 0.0f, 0.5f, 1.0f};
    s.landscape = true;
  } else {
    s.p1 = {0.0f, 0.0f, 1.0f, 0.5f};
    s.p2 = {0.0f, 0.5f, 1.0f, 0.5f};
  }
  // Across the device the second player sees the first one's screen upside down.
  const bool facing = mode != 2;
  // Mode 1 gives 180 degrees and a turned interface, mode 2 gives 0 and an upright one. Picture
  // and interface turn together.
  s.p2Roll = facing ? 180.0f : 0.0f;
  s.p2UiTurned = facing;
  return s;
}

void TwoPlay_Manager::Awake() {
  if (!data) data = DataList::Instance;
  // Missing data or settings count as a one-screen game.
  const GameData* settings = data && data->gameData ? data->gameData.get() : nullptr;
  if (!settings || !settings->Is2playGame) {
    // Not a two-player game: one screen as it was.
    if (ScreenRotator* screen = ScreenRotator::Ins) screen->Screen_Rotation(ScreenRotation::AutoRotation);
    if (StartUpCam) StartUpCam->SetActive(true);
    if (P1_NormalCam) engine::GameObject::Destroy(P1_NormalCam.Get());
    if (P1_CloseUpCam) engine::GameObject::Destroy(P1_CloseUpCam.Get());
    // This path leaves before the instance slots are taken, so Instance is not set to a component
    // about to go.
    engine::GameObject::Destroy(this);
    return;
  }
  instance_.Take();
  panelsInstance_.Take();
  if (StartUpCam) engine::GameObject::Destroy(StartUpCam.Get());
}

void TwoPlay_Manager::OnDestroy() {
  instance_.Release();
  panelsInstance_.Release();
}

void TwoPlay_Manager::Set_Camera(int mode) {
  engine::Camera* first = P1_cam.Get();
  if (!first) return;
  const TwoPlayScreens layout = TwoPlayLayout(mode);
  first->gameObject()->SetName("P1_cam");

  // A later call with another mode reuses the copy and changes only viewports, roll, canvases and
  // orientation.
  if (!P2_cam) {
    // The copy: the same lens, clearing and layers; its own side.
    engine::GameObject* from = first->gameObject();
    engine::GameObject* copy = engine::GameObject::Create("P2_cam", from->transform().parent());
    // Woken with its references wired, when camera 1 is (the scene switches it on).
    copy->SetActive(false);
    copy->SetLayer(from->layer());
    copy->transform().SetPositionAndRotation(from->transform().position(), from->transform().rotation());
    auto* cam = copy->AddComponent<engine::Camera>();
    cam->SetFieldOfView(first->fieldOfView());
    cam->SetClipPlanes(first->nearClipPlane(), first->farClipPlane());
    cam->SetCullingMask(first->cullingMask());
    cam->SetDepth(first->depth());
    cam->SetBackgroundColor(first->backgroundColor());
    cam->SetClear(first->clear());
    P2_cam = cam;
    P2_NormalCam = CopyVirtualCam(P1_NormalCam.Get(), "P2_NormalCam");
    P2_CloseUpCam = CopyVirtualCam(P1_CloseUpCam.Get(), "P2_CloseUpCam");
    if (const cameraMoveEventListener* one = P1_camListener.Get()) {
      auto* two = copy->AddComponent<cameraMoveEventListener>();
      two->ballpos = one->ballpos;
      // Needed before the copy is switched on: the listener subscribes to the ball's events in
      // OnEnable and skips that when ballEvent is null.
      two->ballEvent = one->ballEvent;
      two->cam = cam;
      two->lightRingpos = one->lightRingpos;
      two->powerRing = one->powerRing;
      two->spikePanel = one->spikePanel;
      two->normalCam = P2_NormalCam;
      two->closeUpCam = P2_CloseUpCam;
      // P1Cam false gives the listener side 2's layers and viewpoint; isScreen2 keeps it from
      // restarting play after a set, which screen 1's listener does.
      two->P1Cam = false;
      two->isScreen2 = true;
      P2_camListener = two;
    }
    // An inactive camera 1 leaves the copy inactive as well.
    if (from->activeSelf()) copy->SetActive(true);
  }
  P1_cam->SetRect(layout.p1);
  P2_cam->SetRect(layout.p2);
  // The roll goes on the virtual cameras, not on the camera: the listener rewrites the camera's
  // rotation from their pose, so a roll set there would be lost.
  for (engine::GameObject* v : {P2_NormalCam.Get(), P2_CloseUpCam.Get()})
    if (v)
      if (auto* vc = v->GetComponent<VirtualCam>()) vc->roll = layout.p2Roll;

  // Each screen's interface in its own half, at the screen's own pixel size.
  if (engine::Canvas* canvas = P1_canvas.Get()) {
    canvas->renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
    canvas->worldCamera = P1_cam.Get();
    canvas->turned = false;
  }
  if (engine::Canvas* canvas = P2_canvas.Get()) {
    canvas->renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
    canvas->worldCamera = P2_cam.Get();
    canvas->turned = layout.p2UiTurned;
  }
  if (ScreenRotator* screen = ScreenRotator::Ins)
    screen->Screen_Rotation(layout.landscape ? ScreenRotation::Landscape : ScreenRotation::Portrait);
  WaitPanelOn(true);
  WaitPanelOn(false);
}

// Null when that side has no listener; the panel calls then do nothing.
cameraMoveEventListener* TwoPlay_Manager::Listener(bool p1) const {
  return p1 ? P1_camListener.Get() : P2_camListener.Get();
}

void TwoPlay_Manager::WaitPanelOn(bool p1) {
  if (cameraMoveEventListener* l = Listener(p1)) l->WaitPanelSwitch(true);
}

void TwoPlay_Manager::WaitPanelOff(bool p1) {
  if (cameraMoveEventListener* l = Listener(p1)) l->WaitPanelSwitch(false);
}

}  // namespace game
