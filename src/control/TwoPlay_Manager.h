#pragma once
// The second screen of a two-player game: a copy of screen 1's camera and
// its virtual cameras, the display split in two halves, and the second half
// turned for a player sitting across the device. Layout modes: 0, the
// device upright with screen 1 on the bottom half and screen 2 on the top;
// 1, the device on its side with screen 1 on the right half and screen 2 on
// the left, its players facing each other; 2, as 1 with both players side
// by side, so nothing is turned.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SingleInstance.h"
#include "engine/render/Camera.h"
#include "services/WaitPanels.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace game {

class DataList;
class cameraMoveEventListener;

// Where each screen lies and which way it faces, for a layout mode.
struct TwoPlayScreens {
  engine::Rect p1, p2;  // normalised viewports, origin bottom left
  bool landscape = false;
  float p2Roll = 0.0f;  // degrees, screen 2's picture about its view axis
  bool p2UiTurned = false;
};
// Modes beyond 0..2 read as 0.
TwoPlayScreens TwoPlayLayout(int mode);

class TwoPlay_Manager : public engine::Component, public WaitPanels {
 public:
  static inline TwoPlay_Manager* Instance = nullptr;
  engine::SingleInstance<TwoPlay_Manager> instance_{Instance, this};
  // The same manager, as the substitution board sees it.
  engine::SingleInstance<WaitPanels> panelsInstance_{WaitPanels::Ins, this};

  engine::Ref<engine::Camera> P1_cam;
  engine::Ref<engine::Camera> P2_cam;
  engine::Ref<cameraMoveEventListener> P1_camListener;
  engine::Ref<cameraMoveEventListener> P2_camListener;
  engine::Ref<engine::GameObject> P1_NormalCam;
  engine::Ref<engine::GameObject> P1_CloseUpCam;
  engine::Ref<engine::GameObject> StartUpCam;
  engine::Ref<engine::GameObject> P2_NormalCam;
  engine::Ref<engine::GameObject> P2_CloseUpCam;
  engine::Ref<engine::Canvas> P1_canvas;
  engine::Ref<engine::Canvas> P2_canvas;
  engine::Ref<DataList> data;

  void Awake() override;
  void OnDestroy() override;

  // Copies camera 1 (with its listener and virtual cameras) as "P2_cam",
  // splits the screen for `mode`, puts each canvas in its camera's half and
  // shows both waiting panels. Run once, when the match scene is built.
  void Set_Camera(int mode);
  // Shows or hides the waiting panel on side p1's screen.
  void WaitPanelOn(bool p1);
  void WaitPanelOff(bool p1) override;

 private:
  cameraMoveEventListener* Listener(bool p1) const;
};

}  // namespace game
