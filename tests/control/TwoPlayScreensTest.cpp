// Two people on one device: the split of the display per layout mode, each
// screen's camera, layers and canvas, and touches routed to the half where
// the finger went down.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "control/InputTouchManager.h"
#include "control/TwoPlay_Manager.h"
#include "control/VirtualCam.h"
#include "control/cameraMoveEventListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "match/ScoreTestKit.h"
#include "services/ScreenRotator.h"
#include "services/WaitPanels.h"
#include "support/PictureCamera.h"
#include "teammanagement/SpawnCardsForSubs.h"

namespace {

using engine::GameObject;
using game::ActionState;
using game::InputTouchManager;

bool Same(const engine::Rect& a, const engine::Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool Sees(const engine::Camera& cam, int layer) { return ((cam.cullingMask() >> layer) & 1u) != 0; }

// Stands in for the scene manager: keeps every rotation the screens ask for.
struct RotationRequests : game::ScreenRotator {
  RotationRequests() { slot.Take(); }
  void Screen_Rotation(game::ScreenRotation rotation) override { asked.push_back(rotation); }
  std::vector<game::ScreenRotation> asked;
  engine::SingleInstance<game::ScreenRotator> slot{Ins, this};
};

// Screen 1's camera with its listener, virtual cameras, canvas and the
// two-player manager that splits the display, as the match scene wires them.
class Screens : public scoretest::MatchWorld {
 public:
  explicit Screens(int mode) : MatchWorld(true, true) {
    engine::Screen::SetSize(720, 1280);
    data->gameData->Is2playGame = true;
    data->gameData->TwoplayScreenMode = mode;
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->SetActive(false);
    cam1 = camObject->AddComponent<engine::Camera>();
    listener1 = camObject->AddComponent<game::cameraMoveEventListener>();
    listener1->ballEvent = ball;
    listener1->ballpos = ball->gameObject();
    GameObject* rig = GameObject::Create("VirtualCams");
    normal = GameObject::Create("P1_NormalCam", &rig->transform());
    normal->AddComponent<game::VirtualCam>();
    close = GameObject::Create("P1_CloseUpCam", &rig->transform());
    close->AddComponent<game::VirtualCam>()->offset = {0.0f, 2.0f, -7.0f};
    close->SetActive(false);
    listener1->normalCam = normal;
    listener1->closeUpCam = close;
    canvas1 = GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    canvas2 = GameObject::Create("Canvas_P2")->AddComponent<engine::Canvas>();
    waits[0] = GameObject::Create("WaitPanel", canvas1->transform());
    waits[0]->SetActive(false);
    listener1->waitPanel = waits[0];
    GameObject* managerObject = GameObject::Create("TwoPlay_Manager");
    managerObject->SetActive(false);
    manager = managerObject->AddComponent<game::TwoPlay_Manager>();
    manager->P1_cam = cam1;
    manager->P1_camListener = listener1;
    manager->P1_NormalCam = normal;
    manager->P1_CloseUpCam = close;
    manager->P1_canvas = canvas1;
    manager->P2_canvas = canvas2;
    manager->Set_Camera(mode);
    cam2 = manager->P2_cam.Get();
    if (game::cameraMoveEventListener* two = manager->P2_camListener.Get()) {
      waits[1] = GameObject::Create("WaitPanel", canvas2->transform());
      waits[1]->SetActive(false);
      two->waitPanel = waits[1];
      manager->WaitPanelOn(false);
    }
    manager->WaitPanelOn(true);
    managerObject->SetActive(true);
    camObject->SetActive(true);
    if (cam2) cam2->gameObject()->SetActive(true);
    Frames(1);
  }
  ~Screens() { engine::Screen::SetSize(720, 1280); }

  engine::Camera* cam1 = nullptr;
  engine::Camera* cam2 = nullptr;
  game::cameraMoveEventListener* listener1 = nullptr;
  GameObject* normal = nullptr;
  GameObject* close = nullptr;
  engine::Canvas* canvas1 = nullptr;
  engine::Canvas* canvas2 = nullptr;
  GameObject* waits[2] = {};
  game::TwoPlay_Manager* manager = nullptr;
};

struct ModeCase {
  int mode;
  engine::Rect p1, p2;
  bool landscape;
  float p2Roll;
  bool p2UiTurned;
};

std::string ModeName(const ::testing::TestParamInfo<ModeCase>& info) {
  return "Mode" + std::to_string(info.param.mode);
}

class TwoPlayLayouts : public ::testing::TestWithParam<ModeCase> {};

TEST_P(TwoPlayLayouts, ViewportsRollAndInterfacePerMode) {
  const ModeCase& c = GetParam();
  const game::TwoPlayScreens layout = game::TwoPlayLayout(c.mode);
  EXPECT_TRUE(Same(layout.p1, c.p1));
  EXPECT_TRUE(Same(layout.p2, c.p2));
  EXPECT_EQ(layout.landscape, c.landscape);
  EXPECT_EQ(layout.p2Roll, c.p2Roll);
  EXPECT_EQ(layout.p2UiTurned, c.p2UiTurned);

  Screens s(c.mode);
  ASSERT_NE(s.cam2, nullptr) << "camera 1 copied for screen 2";
  EXPECT_EQ(s.cam1->gameObject()->name(), "P1_cam");
  EXPECT_EQ(s.cam2->gameObject()->name(), "P2_cam");
  EXPECT_TRUE(Same(s.cam1->rect(), c.p1));
  EXPECT_TRUE(Same(s.cam2->rect(), c.p2));
  EXPECT_EQ(s.cam2->fieldOfView(), s.cam1->fieldOfView());
  // The copy is side 2's, with virtual cameras of its own, rolled for its player.
  game::cameraMoveEventListener* two = s.manager->P2_camListener.Get();
  ASSERT_NE(two, nullptr);
  EXPECT_TRUE(s.listener1->P1Cam);
  EXPECT_FALSE(two->P1Cam);
  ASSERT_TRUE(two->normalCam && two->closeUpCam);
  EXPECT_NE(two->normalCam.Get(), s.normal);
  EXPECT_NE(two->closeUpCam.Get(), s.close);
  EXPECT_EQ(two->normalCam->GetComponent<game::VirtualCam>()->roll, c.p2Roll);
  EXPECT_EQ(two->closeUpCam->GetComponent<game::VirtualCam>()->roll, c.p2Roll);
  EXPECT_EQ(s.normal->GetComponent<game::VirtualCam>()->roll, 0.0f) << "screen 1 stays upright";
  // Side 2's views stand behind its own end line and behind the ball from its side.
  EXPECT_EQ(two->normalCam->GetComponent<game::VirtualCam>()->offset.z, 235.0f);
  EXPECT_EQ(two->closeUpCam->GetComponent<game::VirtualCam>()->offset.z, 7.0f);
  EXPECT_EQ(two->normalCam->layer(), game::cameraMoveEventListener::kP2OnlyLayer);
  // Each interface in its own camera's half; screen 2's turned when the players face each other.
  EXPECT_EQ(s.canvas1->renderMode, engine::CanvasRenderMode::ScreenSpaceCamera);
  EXPECT_EQ(s.canvas1->worldCamera, s.cam1);
  EXPECT_FALSE(s.canvas1->turned);
  EXPECT_EQ(s.canvas2->worldCamera, s.cam2);
  EXPECT_EQ(s.canvas2->turned, c.p2UiTurned);
  // Both screens wait until the line-ups are in.
  EXPECT_TRUE(s.waits[0]->activeSelf());
  EXPECT_TRUE(s.waits[1]->activeSelf());
  s.manager->WaitPanelOff(false);
  EXPECT_FALSE(s.waits[1]->activeSelf());
  EXPECT_TRUE(s.waits[0]->activeSelf()) << "only side 2's screen";
  // Each camera shows its own side's objects.
  EXPECT_TRUE(Sees(*s.cam1, 9));
  EXPECT_FALSE(Sees(*s.cam1, 10));
  EXPECT_TRUE(Sees(*s.cam2, 10));
  EXPECT_FALSE(Sees(*s.cam2, 9));
}

TEST_P(TwoPlayLayouts, ScreenTwosPictureFacesItsPlayer) {
  const ModeCase& c = GetParam();
  Screens s(c.mode);
  s.ball->preStarting = false;
  s.Frames(3);
  // The picture's up, in the world: turned over for a player across the device.
  const glm::vec3 up1 = s.cam1->transform()->rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
  const glm::vec3 up2 = s.cam2->transform()->rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
  EXPECT_GT(up1.y, 0.5f);
  if (c.p2Roll == 180.0f)
    EXPECT_LT(up2.y, -0.5f);
  else
    EXPECT_GT(up2.y, 0.5f);
  // Each looks at the court from its own end.
  EXPECT_LT(s.cam1->transform()->position().z, -100.0f);
  EXPECT_GT(s.cam2->transform()->position().z, 100.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, TwoPlayLayouts,
    ::testing::Values(ModeCase{0, {0, 0, 1, 0.5f}, {0, 0.5f, 1, 0.5f}, false, 180.0f, true},
                      ModeCase{1, {0.5f, 0, 0.5f, 1}, {0, 0, 0.5f, 1}, true, 180.0f, true},
                      ModeCase{2, {0.5f, 0, 0.5f, 1}, {0, 0, 0.5f, 1}, true, 0.0f, false}),
    ModeName);

TEST_P(TwoPlayLayouts, TheDeviceTurnsForTheSplitAndTheBoardLetsBothPlayersIn) {
  const ModeCase& c = GetParam();
  RotationRequests rotations;
  Screens s(c.mode);
  const auto wanted = c.landscape ? game::ScreenRotation::Landscape : game::ScreenRotation::Portrait;
  EXPECT_EQ(rotations.asked, std::vector<game::ScreenRotation>{wanted});
  EXPECT_EQ(game::WaitPanels::Ins, s.manager);
  ASSERT_TRUE(s.waits[0]->activeSelf() && s.waits[1]->activeSelf());

  auto* board = GameObject::Create("Board")->AddComponent<game::SpawnCardsForSubs>();
  board->Start_On_Click();
  EXPECT_TRUE(board->lineUpsConfirmed);
  EXPECT_FALSE(s.waits[0]->activeSelf());
  EXPECT_FALSE(s.waits[1]->activeSelf());

  GameObject::Destroy(s.manager->gameObject());
  s.Frames(1);
  EXPECT_EQ(game::WaitPanels::Ins, nullptr) << "a manager on its way out unregisters";
}

TEST(TwoPlayLayouts, AOneScreenGameLetsTheDeviceTurnAndShowsNoWaitPanels) {
  RotationRequests rotations;
  scoretest::MatchWorld w;
  w.data->gameData->Is2playGame = false;
  GameObject::Create("TwoPlay_Manager")->AddComponent<game::TwoPlay_Manager>();
  EXPECT_EQ(rotations.asked, std::vector<game::ScreenRotation>{game::ScreenRotation::AutoRotation});
  EXPECT_EQ(game::WaitPanels::Ins, nullptr);
  // The board's start finds no panels to hide and still starts.
  auto* board = GameObject::Create("Board")->AddComponent<game::SpawnCardsForSubs>();
  board->Start_On_Click();
  EXPECT_TRUE(board->lineUpsConfirmed);
}

TEST(TwoPlayLayouts, AnUnknownModeReadsAsTheUprightSplit) {
  EXPECT_TRUE(Same(game::TwoPlayLayout(7).p1, game::TwoPlayLayout(0).p1));
  EXPECT_TRUE(Same(game::TwoPlayLayout(-1).p2, game::TwoPlayLayout(0).p2));
}

TEST(TwoPlayLayers, TheSideInTurnSeesItsTargetsTheOtherTheBlockRing) {
  Screens s(0);
  s.ball->preStarting = false;
  for (bool p1Turn : {true, false}) {
    s.ball->P1Turn = p1Turn;
    s.Frames(2);
    engine::Camera* inTurn = p1Turn ? s.cam1 : s.cam2;
    engine::Camera* other = p1Turn ? s.cam2 : s.cam1;
    EXPECT_TRUE(Sees(*inTurn, 8));
    EXPECT_FALSE(Sees(*inTurn, 7));
    EXPECT_TRUE(Sees(*other, 7));
    EXPECT_FALSE(Sees(*other, 8));
    EXPECT_EQ(inTurn->gameObject()->tag(), engine::Camera::kMainCameraTag);
    EXPECT_EQ(other->gameObject()->tag(), "Untagged");
    EXPECT_EQ(engine::Camera::main(), inTurn);
  }
}

TEST(TwoPlaySetBreak, OnlyScreenOneResumesPlay) {
  Screens s(1);
  int starts = 0;
  engine::Subscription sub = s.ball->PlayerSetup_BeforeStartEvent.Subscribe([&starts] { ++starts; });
  s.ball->GameSet_End_Event.Raise();
  EXPECT_EQ(starts, 1);
}

// Two screens of touch input over one court: screen 1 the lower half looking
// from side 1's end, screen 2 the upper half from side 2's.
class SplitTouch : public scoretest::MatchWorld {
 public:
  SplitTouch() : MatchWorld(true, true) {
    engine::Screen::SetSize(720, 1280);
    data->gameData->Is2playGame = true;
    world.AddSystem(&inputs);
    world.AddSystem(&events);
    world.AddSystem(&physics);
    for (int s = 0; s < 2; ++s) {
      const bool p1 = s == 0;
      cams[s] = testkit::CameraLookingAt(p1 ? "P1_cam" : "P2_cam", {0.0f, 60.0f, p1 ? -190.0f : 190.0f},
                                         {0.0f, 0.0f, 0.0f});
      cams[s]->SetRect(p1 ? engine::Rect{0, 0, 1, 0.5f} : engine::Rect{0, 0.5f, 1, 0.5f});
      GameObject* go = GameObject::Create(p1 ? "InputTouchManager" : "InputTouchManager_P2");
      go->SetActive(false);
      inputs_[s] = go->AddComponent<InputTouchManager>();
      inputs_[s]->ballEvent = ball;
      inputs_[s]->cam = cams[s];
      inputs_[s]->P1input = p1;
      go->SetActive(true);
    }
    // Side 1 has the ball: its target ring on its half, the block ring at the net for side 2.
    ring = scoretest::TriggerBox("lightRing", InputTouchManager::kTargetLayer, {0.0f, 3.0f, -40.0f},
                                 {20.0f, 20.0f, 20.0f});
    scoretest::TriggerBox("blockRing", InputTouchManager::kBlockLayer, {0.0f, 30.0f, 0.0f},
                          {100.0f, 24.0f, 4.0f});
    for (InputTouchManager* input : inputs_) input->lightRing = ring;
    ball->P1Turn = true;
    ball->P1State = ActionState::toss;
    moves =
        ball->MoveNowEvent.Subscribe([this](bool p1, ActionState, bool, glm::vec3) { moved.push_back(p1); });
    blocksSub = ball->BlockEvent.Subscribe([this](bool p1) { blocks.push_back(p1); });
    Frames(1);
    // The screens hide the ring before their first frame; the rally shows it.
    ring->SetActive(true);
    Frames(1);
  }
  ~SplitTouch() {
    engine::Input::Reset();
    world.scenes().DestroyAll();
    world.FlushDestroyed();
    world.RemoveSystem(&physics);
    world.RemoveSystem(&events);
    world.RemoveSystem(&inputs);
  }
  // Where screen s shows the court point p, in touch pixels.
  glm::vec2 Shown(int s, glm::vec3 p) const {
    return glm::vec2(cams[s]->WorldToScreenPoint(p, 720.0f, 1280.0f));
  }
  glm::vec3 RingPoint() const { return ring->transform().position(); }
  static glm::vec3 BlockPoint() { return {10.0f, 30.0f, 0.0f}; }
  // Two fingers tap at once, one on each half, held for two frames.
  void TapBoth(glm::vec2 first, glm::vec2 second) {
    engine::Input::Press(1, first);
    engine::Input::Press(2, second);
    Frames(2);
    engine::Input::Release(1, first);
    engine::Input::Release(2, second);
    Frames(2);
  }

  engine::InputSystem inputs;
  engine::UiSystem ui;
  engine::EventSystem events{&ui};
  engine::PhysicsWorld physics;
  engine::Camera* cams[2] = {};
  InputTouchManager* inputs_[2] = {};
  GameObject* ring = nullptr;
  std::vector<bool> moved, blocks;

 private:
  engine::Subscription moves, blocksSub;
};

TEST(SplitTouch, AFingerDownOnAHalfActsForThatHalfsSideOnly) {
  SplitTouch w;
  const glm::vec2 onRing = w.Shown(0, w.RingPoint());
  ASSERT_LT(onRing.y, 640.0f) << "the ring shows on the lower half";
  engine::Input::Press(1, onRing);
  w.Frames(2);
  engine::Input::Release(1, onRing);
  w.Frames(1);
  EXPECT_EQ(w.moved, std::vector<bool>{true});
  EXPECT_TRUE(w.blocks.empty()) << "screen 2 read nothing";
  EXPECT_GT(w.inputs_[0]->stopTime, 0.0f);
  EXPECT_EQ(w.inputs_[1]->stopTime, 0.0f);
}

TEST(SplitTouch, AFingerLiftedOnTheOtherHalfDoesNothingThere) {
  SplitTouch w;
  // Down on screen 2's half where nothing is, then slid onto screen 1's ring and lifted.
  const glm::vec2 nothing(360.0f, 1260.0f);
  engine::Input::Press(1, nothing);
  w.Frames(1);
  const glm::vec2 onRing = w.Shown(0, w.RingPoint());
  engine::Input::Move(1, onRing);
  w.Frames(2);
  engine::Input::Release(1, onRing);
  w.Frames(2);
  EXPECT_TRUE(w.moved.empty()) << "screen 2's finger acted for side 1";
  EXPECT_TRUE(w.blocks.empty());
  // And the other way: from screen 1's half onto screen 2's block ring.
  engine::Input::Press(2, glm::vec2(360.0f, 20.0f));
  w.Frames(1);
  const glm::vec2 onBlock = w.Shown(1, SplitTouch::BlockPoint());
  ASSERT_GT(onBlock.y, 640.0f);
  engine::Input::Move(2, onBlock);
  w.Frames(2);
  engine::Input::Release(2, onBlock);
  w.Frames(2);
  EXPECT_TRUE(w.blocks.empty()) << "screen 1's finger blocked for side 2";
  EXPECT_TRUE(w.moved.empty());
}

TEST(SplitTouch, BothHalvesActInTheSameFrame) {
  SplitTouch w;
  const glm::vec2 onRing = w.Shown(0, w.RingPoint());
  const glm::vec2 onBlock = w.Shown(1, SplitTouch::BlockPoint());
  engine::Input::Press(1, onRing);
  engine::Input::Press(2, onBlock);
  w.Frames(1);
  EXPECT_EQ(w.moved, std::vector<bool>{true}) << "side 1's ring, in the first frame";
  EXPECT_EQ(w.blocks, std::vector<bool>{false}) << "side 2's block, in the same frame";
  engine::Input::Release(1, onRing);
  engine::Input::Release(2, onBlock);
  w.Frames(2);
  EXPECT_EQ(w.moved.size(), 1u) << "held fingers act once";
  EXPECT_EQ(w.blocks.size(), 1u);
}

TEST(SplitTouch, FortyFingersAndTouchesOutsideTheWindowDoNoHarm) {
  SplitTouch w;
  const glm::vec2 onRing = w.Shown(0, w.RingPoint());
  const glm::vec2 onBlock = w.Shown(1, SplitTouch::BlockPoint());
  const glm::vec2 outside[] = {{-50.0f, 300.0f}, {800.0f, 900.0f}, {360.0f, -10.0f}, {360.0f, 5000.0f}};
  // Outside the window first: neither screen takes them; then 36 on the two targets.
  for (int i = 0; i < 4; ++i) engine::Input::Press(100 + i, outside[i]);
  for (int i = 0; i < 36; ++i) engine::Input::Press(i + 1, i % 2 ? onRing : onBlock);
  w.Frames(3);
  for (int i = 0; i < 4; ++i) engine::Input::Release(100 + i, outside[i]);
  for (int i = 0; i < 36; ++i) engine::Input::Release(i + 1, i % 2 ? onRing : onBlock);
  w.Frames(3);
  // Each side acted once; the lock holds the rest.
  EXPECT_EQ(w.moved, std::vector<bool>{true});
  EXPECT_EQ(w.blocks, std::vector<bool>{false});
  EXPECT_LE(engine::Input::touchCount(), engine::Input::kMaxTouches);
  // Once the locks have run out (and the ring a tap hid is back) the next taps act again, once each.
  w.Seconds(0.6f);
  w.ring->SetActive(true);
  w.Frames(1);
  w.TapBoth(onRing, onBlock);
  EXPECT_EQ(w.moved, (std::vector<bool>{true, true}));
  EXPECT_EQ(w.blocks, (std::vector<bool>{false, false}));
}

TEST(SplitTouch, AButtonOnOneHalfTakesItsFingerWhileTheOtherHalfPlays) {
  SplitTouch w;
  const glm::vec2 onRing = w.Shown(0, w.RingPoint());
  const glm::vec2 onBlock = w.Shown(1, SplitTouch::BlockPoint());
  // Screen 2's canvas, in its camera's upper half, with a button over the block band.
  auto* canvas = GameObject::Create("Canvas_P2")->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
  canvas->worldCamera = w.cams[1];
  canvas->clickOnPress = true;
  GameObject* button = GameObject::Create("Tap_button", canvas->transform());
  auto* rect = button->AddComponent<engine::RectTransform>();
  rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
  rect->anchoredPosition = onBlock - glm::vec2(0.0f, 640.0f);  // from the half's foot, y up
  rect->sizeDelta = {200.0f, 120.0f};
  button->AddComponent<engine::Image>();
  int clicks = 0;
  engine::Subscription counted =
      button->AddComponent<engine::Button>()->onClick.Subscribe([&clicks] { ++clicks; });
  w.TapBoth(onRing, onBlock);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(w.blocks.empty()) << "screen 2's court saw the button's finger";
  EXPECT_EQ(w.moved, std::vector<bool>{true}) << "screen 1 played on";
}

// A canvas in a camera's half: laid out there, and turned for the player across.
TEST(SplitCanvas, ATurnedHalfTakesTouchesWhereItsButtonShows) {
  engine::World world;
  engine::UiSystem ui;
  GameObject* camObject = GameObject::Create("P2_cam");
  auto* cam = camObject->AddComponent<engine::Camera>();
  cam->SetRect({0.0f, 0.5f, 1.0f, 0.5f});  // the upper half
  GameObject* canvasObject = GameObject::Create("Canvas_P2");
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
  canvas->worldCamera = cam;
  GameObject* button = GameObject::Create("Serve", &canvasObject->transform());
  auto* rect = button->AddComponent<engine::RectTransform>();
  // Near the foot of its half: 100 px above the bottom edge.
  rect->anchorMin = rect->anchorMax = {0.5f, 0.0f};
  rect->anchoredPosition = {0.0f, 100.0f};
  rect->sizeDelta = {240.0f, 120.0f};
  button->AddComponent<engine::Image>();
  const glm::vec2 screen(720.0f, 1280.0f);
  // Upright: 100 px above the half's foot, at y = 540 from the top.
  EXPECT_EQ(ui.Raycast({360.0f, 540.0f}, screen), button);
  EXPECT_EQ(ui.Raycast({360.0f, 100.0f}, screen), nullptr);
  canvas->turned = true;
  // Turned: the foot is the half's top edge, the screen's top.
  EXPECT_EQ(ui.Raycast({360.0f, 100.0f}, screen), button);
  EXPECT_EQ(ui.Raycast({360.0f, 540.0f}, screen), nullptr);
  // Drawn there too.
  engine::UiDrawList list;
  ui.BuildDrawList(screen, glm::mat4(1.0f), list);
  ASSERT_FALSE(list.vertices.empty());
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (const engine::UiVertex& v : list.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  EXPECT_NEAR(lo.y, 40.0f, 1.0f);
  EXPECT_NEAR(hi.y, 160.0f, 1.0f);
  // Nothing of it on the other half, and no touch there reaches it.
  EXPECT_LT(hi.y, 640.0f);
  EXPECT_EQ(ui.Raycast({360.0f, 1180.0f}, screen), nullptr);
}

}  // namespace
