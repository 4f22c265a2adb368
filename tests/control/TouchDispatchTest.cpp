// The touch input's dispatch: what each target does with a tap, the input
// lock, and the rings that show where and when to tap.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "control/InputTouchManager.h"
#include "control/SpikePanelManager.h"
#include "control/blockController.h"
#include "control/lightRingEventListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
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
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystem.h"
#include "match/GameTags.h"
#include "match/ScoreTestKit.h"

namespace {

using engine::GameObject;
using game::ActionState;
using game::InputTouchManager;

using scoretest::TriggerBox;

// A match with the complete path of a touch: input system, interface, ray cast from a camera and
// the touch manager. Tests either press points on the screen and run frames, or call a handler
// directly with a made-up hit. What the ball sends out is gathered in `selected`, `moved` and
// `blocks`, and button clicks are counted in `clicks`.
class DispatchWorld : public scoretest::MatchWorld {
 public:
  explicit DispatchWorld(bool p1Human = true, bool p2Human = false) : MatchWorld(p1Human, p2Human) {
    // As in the window: the interface takes a touch before the court.
    world.AddSystem(&inputs);
    world.AddSystem(&events);
    world.AddSystem(&physics);
    GameObject* camObject = GameObject::Create("Camera");
    camObject->transform().SetPosition({0.0f, 60.0f, -190.0f});
    camObject->transform().LookAt({0.0f, 0.0f, 0.0f});
    camera = camObject->AddComponent<engine::Camera>();
    GameObject* go = GameObject::Create("InputTouchManager");
    // Held inactive until the ball, the camera and the rings are set, so that the manager wakes
    // with them in place.
    go->SetActive(false);
    input = go->AddComponent<InputTouchManager>();
    input->ballEvent = ball;
    input->cam = camera;
    ring = GameObject::Create("lightRing");
    input->lightRing = ring;
    star = GameObject::Create("hitStar");
    input->hitStar = star;
    errorRing = GameObject::Create("errorRing");
    input->errorRing = errorRing;
    go->SetActive(true);
    selects = ball->SelectGoEvent.Subscribe([this](bool p1, ActionState s, glm::vec3 at) {
      selected.push_back({p1, s, at});
    });
    moves = ball->MoveNowEvent.Subscribe([this](bool p1, ActionState s, bool, glm::vec3 at) {
      moved.push_back({p1, s, at});
    });
    blocksSub = ball->BlockEvent.Subscribe([this](bool p1) { blocks.push_back(p1); });
    // Lets the components run a frame before the first touch.
    Frames(1);
  }
  // Takes things down in order: fingers first, then the scene objects while the systems they work
  // with are still in the world, then the systems in the reverse of the order they were added. The
  // systems are members of this class, so they must be out of the world before the members are
  // destroyed.
  ~DispatchWorld() {
    engine::Input::Reset();
    world.scenes().DestroyAll();
    world.FlushDestroyed();
    world.RemoveSystem(&physics);
    world.RemoveSystem(&events);
    world.RemoveSystem(&inputs);
  }
  // The screen point (origin bottom left, as Input takes it) that shows `p`.
  glm::vec2 OnScreen(glm::vec3 p) const {
    return glm::vec2(camera->WorldToScreenPoint(p, static_cast<float>(engine::Screen::width()),
                                                static_cast<float>(engine::Screen::height())));
  }
  // A tap on the screen point that shows `p`, held for `frames` frames.
  void TapCourt(glm::vec3 p, int frames = 3) {
    // The point is worked out once, so the finger rests on the same pixel until it is released.
    // The last frame lets the release be seen before the next tap.
    const glm::vec2 s = OnScreen(p);
    engine::Input::Press(1, s);
    Frames(frames);
    engine::Input::Release(1, s);
    Frames(1);
  }
  // A 200 x 120 button centred on the screen point `at`, counting its clicks.
  engine::Button* ButtonOver(glm::vec2 at, bool clickOnPress) {
    auto* canvas = GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    canvas->clickOnPress = clickOnPress;
    GameObject* o = GameObject::Create("Blockers_Button", canvas->transform());
    auto* rect = o->AddComponent<engine::RectTransform>();
    const glm::vec2 screen(static_cast<float>(engine::Screen::width()),
                           static_cast<float>(engine::Screen::height()));
    // From the bottom left corner, in reference pixels (y up, as Input's points).
    rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
    // Anchored positions are in the canvas's reference pixels, not the screen's, hence the
    // division: with a scale factor of 2, screen x 300 becomes 150.
    rect->anchoredPosition = at / engine::CanvasScaleFactor(screen);
    rect->sizeDelta = {200.0f, 120.0f};
    o->AddComponent<engine::Image>();
    auto* button = o->AddComponent<engine::Button>();
    // There is a single slot for this subscription, so a world counts the clicks of one button
    // only.
    clickSub = button->onClick.Subscribe([this] { ++clicks; });
    return button;
  }
  struct Sent {
    bool p1;
    ActionState state;
    glm::vec3 at;
  };

  engine::InputSystem inputs;
  engine::PhysicsWorld physics;
  engine::Camera* camera = nullptr;
  InputTouchManager* input = nullptr;
  GameObject* ring = nullptr;
  GameObject* star = nullptr;
  GameObject* errorRing = nullptr;
  std::vector<Sent> selected, moved;
  std::vector<bool> blocks;
  engine::UiSystem ui;
  // Takes the address of `ui`, which is declared first so that it already exists here and outlives
  // this system.
  engine::EventSystem events{&ui};
  int clicks = 0;

 private:
  // Declared last, so they are destroyed before the vectors and the counter their callbacks write
  // to.
  engine::Subscription selects, moves, blocksSub, clickSub;
};

// A hit with only its point filled in, for calling a handler directly. Such calls skip the ray,
// the layers and the input lock, so those cannot influence the result.
engine::RaycastHit HitAt(glm::vec3 p) {
  engine::RaycastHit hit;
  hit.point = p;
  return hit;
}

// The reception: a good save up to 55 % of the flight, a poor pass after.
struct ReceptionCase {
  // How far the ball's flight has come, from 0 to 1, and whether a tap at that moment counts as a
  // good save.
  const char* name;
  float progress;
  bool good;
};
class Reception : public ::testing::TestWithParam<ReceptionCase> {};

// A tap in time sends the ball high and close to the net, ready for a set; a late one gives a low
// ball that still stays on side 1's half. Either way the tap selects a receiver, sends him off and
// takes the ring down.
TEST_P(Reception, GoodSaveWhileTheRingIsStillLarge) {
  const ReceptionCase& c = GetParam();
  DispatchWorld w;
  w.ball->P1Turn = true;
  w.ball->P1State = ActionState::bump;
  // No touch has been made yet; a side's third touch would take another path, tested further on.
  w.ball->P1_touchTime = 0;
  w.ball->progress = c.progress;
  w.ring->transform().SetPosition({10.0f, 0.05f, -40.0f});
  w.input->PressLightRing(w.ring, HitAt({11.0f, 0.05f, -40.0f}));
  EXPECT_EQ(w.ball->goodSave, c.good);
  EXPECT_TRUE(w.ball->pressDataInputed);
  if (c.good) {
    // dx = ring - hit = -1: five units toward -x, a high ball near the own net.
    EXPECT_FLOAT_EQ(w.ball->TempEndPoint.x, -5.0f);
    EXPECT_FLOAT_EQ(w.ball->TempEndPoint.y, 30.0f);
    EXPECT_LE(w.ball->TempEndPoint.z, -5.0f);
    EXPECT_GE(w.ball->TempEndPoint.z, -10.0f);
  } else {
    EXPECT_FLOAT_EQ(w.ball->TempEndPoint.y, 3.0f);
    EXPECT_LT(w.ball->TempEndPoint.z, 0.0f);
  }
  ASSERT_EQ(w.selected.size(), 1u);
  EXPECT_EQ(w.selected[0].state, ActionState::bump);
  ASSERT_EQ(w.moved.size(), 1u);
  EXPECT_TRUE(w.moved[0].p1);
  EXPECT_EQ(w.moved[0].state, ActionState::bump);
  EXPECT_FALSE(w.ring->activeSelf()) << "the ring goes once tapped";
}

// The two middle rows pin the limit down: 0.55 itself is still good, 0.56 is not.
INSTANTIATE_TEST_SUITE_P(Progress, Reception,
                         ::testing::Values(ReceptionCase{"Early", 0.2f, true},
                                           ReceptionCase{"AtTheEdge", 0.55f, true},
                                           ReceptionCase{"JustLate", 0.56f, false},
                                           ReceptionCase{"Late", 0.9f, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// The third touch goes over, whatever the state, with the aim clamped.
struct ThirdTouchCase {
  const char* name;
  float offset;  // hit minus ring, in x
  float x;
};
class ThirdTouch : public ::testing::TestWithParam<ThirdTouchCase> {};

TEST_P(ThirdTouch, SendsTheBallOverAimedByTheOffset) {
  const ThirdTouchCase& c = GetParam();
  DispatchWorld w;
  w.ball->P1Turn = false;
  w.ball->P2State = ActionState::bump;
  // Two touches are already used, so this tap is the third. The state stays at bump to show that
  // the count decides and not the state.
  w.ball->P2_touchTime = 2;
  w.ring->transform().SetPosition({0.0f, 30.0f, 10.0f});
  w.input->PressLightRing(w.ring, HitAt({c.offset, 30.0f, 10.0f}));
  EXPECT_FLOAT_EQ(w.ball->TempEndPoint.x, c.x);
  EXPECT_FLOAT_EQ(w.ball->TempEndPoint.y, 3.0f);
  // Side 2 sends it toward negative z.
  EXPECT_LE(w.ball->TempEndPoint.z, -30.0f);
  EXPECT_GE(w.ball->TempEndPoint.z, -90.0f);
  EXPECT_TRUE(w.selected.empty()) << "no new chaser on a third touch";
  EXPECT_FALSE(w.star->activeSelf()) << "no star on a third touch";
}

// The aim is five units for each unit of ring minus hit, as in the reception: 1 to the right gives
// -5. An offset of 9 would give 45 and is held at 40 on either side.
INSTANTIATE_TEST_SUITE_P(Offsets, ThirdTouch,
                         ::testing::Values(ThirdTouchCase{"OneRight", 1.0f, -5.0f},
                                           ThirdTouchCase{"FarRight", 9.0f, -40.0f},
                                           ThirdTouchCase{"FarLeft", -9.0f, 40.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

// The height of the tap against the ring's centre sets the depth: higher is shorter, lower is
// deeper. Taps 30 units off the centre run into both limits, 20 near the net and 87 at the back.
// An attack through this ring has no gauge, so it goes out at full power.
TEST(TouchAttack, DepthFromTheRingsHeightIsKeptInsideTheCourt) {
  DispatchWorld w;
  w.ball->P1Turn = true;
  w.ball->P1State = ActionState::attack;
  w.ball->P1_touchTime = 1;
  w.ring->transform().SetPosition({0.0f, 30.0f, -5.0f});
  w.input->PressLightRing(w.ring, HitAt({0.0f, 60.0f, -5.0f}));  // far above the centre
  EXPECT_FLOAT_EQ(w.ball->TempEndPoint.z, 20.0f);
  w.input->PressLightRing(w.ring, HitAt({0.0f, 0.0f, -5.0f}));  // far below
  EXPECT_FLOAT_EQ(w.ball->TempEndPoint.z, 87.0f);
  EXPECT_FLOAT_EQ(w.ball->hitPower, 100.0f);
  EXPECT_EQ(w.ball->indiPower, 100);
}

// A tap on the power ring and its aim. The two halves of `aim` differ in kind: x is counted from
// EndPoint.x, while the second value is a world z.
struct PowerRingCase {
  const char* name;
  bool p1Turn;
  float radius;
  glm::vec2 offset;  // hit minus centre, in x and y
  glm::vec2 aim;     // x offset from EndPoint.x, z
};
class PowerRing : public ::testing::TestWithParam<PowerRingCase> {};

// The tap is also the end of the slow motion set below: the handler hides the ring and puts the
// time scale back to 1.
TEST_P(PowerRing, TheOffsetFromTheCentreIsTheAim) {
  const PowerRingCase& c = GetParam();
  DispatchWorld w;
  GameObject* ring = GameObject::Create("powerRing");
  ring->transform().SetPosition({5.0f, 30.0f, -80.0f});
  w.input->powerRing = ring;
  w.input->powerRingRadius = c.radius;
  w.ball->P1Turn = c.p1Turn;
  w.ball->EndPoint = {5.0f, 30.0f, -80.0f};
  engine::Time::timeScale = 0.3f;
  w.input->HitPowerRingPos(ring, HitAt({5.0f + c.offset.x, 30.0f + c.offset.y, -80.0f}));
  EXPECT_NEAR(w.ball->TempEndPoint.x, 5.0f + c.aim.x, 1e-3f);
  EXPECT_NEAR(w.ball->TempEndPoint.z, c.aim.y, 1e-3f);
  EXPECT_FLOAT_EQ(w.ball->TempEndPoint.y, 3.0f);
  EXPECT_TRUE(w.ball->pressDataInputed);
  EXPECT_FALSE(ring->activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
}

// On a ring of radius 0.5, x moves the aim by 100 per unit and height by 60 per unit from a middle
// depth of 55. RightAndLow gives -0.1 x 100 = -10 and 55 + 0.2 x 60 = 67. Other radii are first
// scaled to 0.5: on the ring of 8, an offset of 8 counts as 0.5 and gives 50, and 4 below counts
// as 0.25 and gives 55 + 15 = 70.
INSTANTIATE_TEST_SUITE_P(
    Taps, PowerRing,
    ::testing::Values(PowerRingCase{"CentreSide1", true, 0.5f, {0.0f, 0.0f}, {0.0f, 55.0f}},
                      PowerRingCase{"CentreSide2", false, 0.5f, {0.0f, 0.0f}, {0.0f, -55.0f}},
                      // dx = centre - hit: a tap to the right aims left, a tap below aims deep.
                      PowerRingCase{"RightAndLow", true, 0.5f, {0.1f, -0.2f}, {-10.0f, 67.0f}},
                      // A ring of radius 8 reads its edge as the design's ring of 0.5 does.
                      PowerRingCase{"BigRingEdge", true, 8.0f, {-8.0f, 0.0f}, {50.0f, 55.0f}},
                      PowerRingCase{"BigRingLow", true, 8.0f, {0.0f, -4.0f}, {0.0f, 70.0f}}),
    [](const auto& p) { return std::string(p.param.name); });

// On this panel the hit point itself becomes the aim, its height included, where the power ring
// works the aim out from an offset. The power is whatever the gauge shows at the moment of the
// tap.
TEST(TouchSpikePanel, TheTapIsTheAimAndTheGaugeThePower) {
  DispatchWorld w;
  GameObject* panel = GameObject::Create("spikePanel");
  panel->SetActive(false);
  auto* gauge = panel->AddComponent<game::SpikePanelManager>();
  gauge->ballEvent = w.ball;
  panel->SetActive(true);
  w.input->spikePanel = panel;
  gauge->value = 0.0f;
  // 0.3 s of game time from 0 gives 60; 0.6 s wraps to 20.
  EXPECT_FLOAT_EQ(game::SpikePanelManager::Advance(0.0f, 0.3f), 60.0f);
  // The gauge climbs 200 a second, so 0.6 s makes 120, and the wrap leaves 20.
  EXPECT_NEAR(game::SpikePanelManager::Advance(0.0f, 0.6f), 20.0f, 1e-3f);
  gauge->value = 60.0f;
  w.input->HitSpikePanel(panel, HitAt({12.0f, 3.1f, 60.0f}));
  EXPECT_EQ(w.ball->TempEndPoint, glm::vec3(12.0f, 3.1f, 60.0f));
  EXPECT_FLOAT_EQ(w.ball->hitPower, 60.0f);
  EXPECT_TRUE(w.ball->pressDataInputed);
}

TEST(TouchSpikePanel, ShownMirroredOverTheOtherHalfForSide2) {
  DispatchWorld w(false, true);
  GameObject* panel = GameObject::Create("spikePanel");
  panel->transform().SetLocalPosition({0.0f, 3.0f, 45.5f});
  panel->SetActive(false);
  w.input->spikePanel = panel;
  // Makes PowerRingOn bring up the spike panel rather than the power ring.
  w.input->IsSpikePanel = true;
  w.input->PowerRingOn(false);
  EXPECT_TRUE(panel->activeSelf());
  // The panel is laid out for side 1, over the half with positive z. For side 2 its z changes sign
  // and its y scale is flipped, which puts its mirror image over the opposite half.
  EXPECT_FLOAT_EQ(panel->transform().localScale().y, -1.0f);
  EXPECT_FLOAT_EQ(panel->transform().localPosition().z, -45.5f);
}

// Through the ray: what the finger hits decides, and a handled tap locks input.
TEST(TouchDispatch, AHeldFingerActsOnceAndTheNextTapActsOnceTheLockRunsOutInGameTime) {
  // Uses real presses from here on, so the whole path counts: the finger, the ray, the layer of
  // what it hits and the lock in `stopTime`.
  DispatchWorld w;
  w.ball->P1Turn = true;
  w.ball->P1State = ActionState::bump;
  w.ball->progress = 0.3f;
  w.ring->transform().SetPosition({0.0f, 0.05f, -40.0f});
  auto* disc = w.ring->AddComponent<engine::BoxCollider>();
  // A wide, flat trigger on the target layer gives the ray something to hit; the ring made by the
  // fixture has no collider.
  disc->SetSize({40.0f, 0.1f, 40.0f});
  disc->SetTrigger(true);
  w.ring->SetLayer(InputTouchManager::kTargetLayer);
  w.ring->SetActive(true);  // the ring events show it
  w.Frames(1);
  const glm::vec3 s =
      w.camera->WorldToScreenPoint({0.0f, 0.05f, -40.0f}, static_cast<float>(engine::Screen::width()),
                                   static_cast<float>(engine::Screen::height()));
  engine::Input::Press(1, glm::vec2(s));
  w.Frames(2);
  // Two frames have passed under the finger but only one move was sent.
  EXPECT_EQ(w.moved.size(), 1u);
  EXPECT_GT(w.input->stopTime, 0.4f);
  EXPECT_TRUE(w.star->activeSelf()) << "a star where the tap landed";
  EXPECT_FALSE(w.ring->activeSelf()) << "the tap takes the ring down";
  // Shown again under the same finger, still held: a resting finger never
  // acts again, however long the lock has been over.
  w.ring->SetActive(true);
  // Longer than the lock lasts, so only the rule that a finger acts once can be holding it back.
  w.Seconds(0.7f);
  EXPECT_EQ(w.moved.size(), 1u) << "a held finger acted a second time";
  engine::Input::Release(1, glm::vec2(s));
  w.Frames(1);
  // A new tap acts, once the lock is over.
  w.input->stopTime = 0.2f;
  engine::Input::Press(2, glm::vec2(s));
  w.Frames(2);
  engine::Input::Release(2, glm::vec2(s));
  w.Frames(1);
  EXPECT_EQ(w.moved.size(), 1u) << "a tap under the lock is not read";
  // Outlasts the rest of the 0.2 s lock. The ring shown again above has not been tapped since, so
  // it is still there for finger 3.
  w.Seconds(0.3f);
  engine::Input::Press(3, glm::vec2(s));
  w.Frames(2);
  EXPECT_EQ(w.moved.size(), 2u) << "the next tap after the lock is";
  engine::Input::Release(3, glm::vec2(s));
  w.Frames(1);
}

// The same tap is made twice and only the turn differs: on side 1's own turn it does nothing, on
// side 2's turn it is a block by side 1.
TEST(TouchDispatch, TheBlockRingAnswersOnlyWhileTheOtherSideHasTheBall) {
  DispatchWorld w;
  GameObject* block =
      TriggerBox("blockRing", InputTouchManager::kBlockLayer, {0.0f, 30.0f, 0.0f}, {100.0f, 24.0f, 4.0f});
  (void)block;
  w.Frames(1);
  w.ball->P1Turn = true;  // own turn: layer 7 is not looked at
  w.TapCourt({10.0f, 30.0f, 0.0f});
  EXPECT_TRUE(w.blocks.empty());
  // Leaves time for a lock to run out, so that the second tap is judged by the turn alone.
  w.Seconds(0.6f);
  w.ball->P1Turn = false;  // side 2 attacks, side 1 blocks
  w.TapCourt({10.0f, 30.0f, 0.0f});
  ASSERT_EQ(w.blocks.size(), 1u);
  EXPECT_TRUE(w.blocks[0]);
  // The ray meets the near face of the box and not its middle, so x comes out slightly short of
  // 10, hence the tolerance. The height is exact because it is not the hit's own, which lies a
  // little above 30 on a ray coming down from the camera.
  EXPECT_NEAR(w.ball->blockingPoint.x, 10.0f, 1.0f);
  EXPECT_FLOAT_EQ(w.ball->blockingPoint.y, 30.0f);
  EXPECT_FLOAT_EQ(w.ball->blockingPoint.z, -3.0f);
}

// A floor tap during a reception is a miss of the ring: the player dives to that spot and the
// error ring marks it.
TEST(TouchDispatch, AFloorTapWhileReceivingIsADiveWithTheErrorRing) {
  DispatchWorld w;
  GameObject* floor =
      TriggerBox("TouchFloor", InputTouchManager::kFloorLayer, {0.0f, 0.0f, 0.0f}, {400.0f, 0.2f, 400.0f});
  // The tag goes with the layer to mark this box as the floor.
  floor->SetTag(game::Tags::kFloor);
  w.sound->SFX_error = "error";
  w.Frames(1);
  w.ball->P1Turn = true;
  w.ball->P1State = ActionState::bump;
  // Held for one frame only, so that little of the short lock has run off when it is read below.
  w.TapCourt({-20.0f, 0.1f, -30.0f}, 1);
  ASSERT_EQ(w.moved.size(), 1u);
  EXPECT_EQ(w.moved[0].state, ActionState::errorDive);
  EXPECT_NEAR(w.moved[0].at.x, -20.0f, 1.0f);
  EXPECT_NEAR(w.moved[0].at.z, -30.0f, 1.0f);
  // The player is sent to the tapped x and z but at height 3, not at the floor's 0.1.
  EXPECT_FLOAT_EQ(w.moved[0].at.y, 3.0f);
  EXPECT_TRUE(w.errorRing->activeSelf());
  EXPECT_LE(w.input->stopTime, 0.2f) << "the error ring's shorter lock";
  // Long enough for the error ring to disappear and for its lock to end, so that the next tap is
  // read.
  w.Seconds(0.5f);
  EXPECT_FALSE(w.errorRing->activeSelf());

  // Outside a reception the floor only locks input.
  w.ball->P1State = ActionState::defend;
  w.TapCourt({-20.0f, 0.1f, -30.0f}, 1);
  EXPECT_EQ(w.moved.size(), 1u);
  EXPECT_GT(w.input->stopTime, 0.3f);
}

// There is no collider under this point, so the ray finds nothing and the next tap may follow at
// once.
TEST(TouchDispatch, ATapOnNothingSetsNoLock) {
  DispatchWorld w;
  w.TapCourt({0.0f, 0.0f, -40.0f}, 1);
  EXPECT_FLOAT_EQ(w.input->stopTime, 0.0f);
  EXPECT_TRUE(w.moved.empty());
}

// A button over the block band: the interface takes the touch, the court
// never sees it, and the button clicks once, on the press or on the release
// as its canvas says.
struct WidgetTapCase {
  // `clicksWhileHeld` is the count before the finger lifts, the one value that differs between the
  // two kinds of canvas.
  const char* name;
  bool clickOnPress;
  int clicksWhileHeld;
};
class WidgetTap : public ::testing::TestWithParam<WidgetTapCase> {};

// The button lies over a block ring that would answer this very tap, so an empty `blocks` shows
// that the interface kept the touch. The lock at zero says the same: the court handled nothing.
TEST_P(WidgetTap, TheButtonTakesTheTouchBeforeTheCourtAndClicksOnce) {
  const WidgetTapCase& c = GetParam();
  DispatchWorld w;
  TriggerBox("blockRing", InputTouchManager::kBlockLayer, {0.0f, 30.0f, 0.0f}, {100.0f, 24.0f, 4.0f});
  const glm::vec2 s = w.OnScreen({10.0f, 30.0f, 0.0f});
  w.ButtonOver(s, c.clickOnPress);
  w.Frames(1);
  w.ball->P1Turn = false;  // side 2 attacks: a court tap here would block
  engine::Input::Press(1, s);
  w.Frames(4);
  // Read while the finger is still down, which tells a click on the press from one on the release.
  // After the release both must stand at one.
  EXPECT_EQ(w.clicks, c.clicksWhileHeld);
  engine::Input::Release(1, s);
  w.Frames(3);
  EXPECT_EQ(w.clicks, 1) << "one tap, one click";
  EXPECT_TRUE(w.blocks.empty()) << "the court saw the interface's touch";
  EXPECT_FLOAT_EQ(w.input->stopTime, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Canvases, WidgetTap,
    ::testing::Values(WidgetTapCase{.name = "MatchClicksOnPress", .clickOnPress = true, .clicksWhileHeld = 1},
                      WidgetTapCase{
                          .name = "MenuClicksOnRelease", .clickOnPress = false, .clicksWhileHeld = 0}),
    [](const auto& p) { return std::string(p.param.name); });

// Both points lie on the block band, so it is only the button that keeps the first finger from
// blocking. Ownership goes by finger: the one on the button does not shut the court off from the
// second.
TEST(TouchDispatch, AFingerOnAButtonLeavesTheCourtToTheNextFinger) {
  DispatchWorld w;
  TriggerBox("blockRing", InputTouchManager::kBlockLayer, {0.0f, 30.0f, 0.0f}, {100.0f, 24.0f, 4.0f});
  const glm::vec2 onBand = w.OnScreen({10.0f, 30.0f, 0.0f});
  const glm::vec2 onButton = w.OnScreen({-30.0f, 30.0f, 0.0f});
  w.ButtonOver(onButton, true);
  w.Frames(1);
  w.ball->P1Turn = false;
  engine::Input::Press(1, onButton);
  w.Frames(2);
  EXPECT_EQ(w.clicks, 1);
  EXPECT_TRUE(w.blocks.empty());
  // The first finger still holds the button; the second, on the band, blocks.
  engine::Input::Press(2, onBand);
  w.Frames(2);
  ASSERT_EQ(w.blocks.size(), 1u);
  EXPECT_NEAR(w.ball->blockingPoint.x, 10.0f, 1.0f);
  engine::Input::Release(1, onButton);
  engine::Input::Release(2, onBand);
  w.Frames(2);
  // Lifting the finger adds no second click, as this canvas clicks on the press.
  EXPECT_EQ(w.clicks, 1);
}

// The reverse of the case above: whoever takes a finger as it comes down keeps it until it lifts.
// Sliding onto the button therefore gives no click, and resting there beyond the lock gives no
// second block.
TEST(TouchDispatch, AFingerThatBeganOnTheCourtStaysTheCourtsOverAButton) {
  DispatchWorld w;
  TriggerBox("blockRing", InputTouchManager::kBlockLayer, {0.0f, 30.0f, 0.0f}, {100.0f, 24.0f, 4.0f});
  const glm::vec2 onBand = w.OnScreen({10.0f, 30.0f, 0.0f});
  const glm::vec2 onButton = w.OnScreen({-30.0f, 30.0f, 0.0f});
  w.ButtonOver(onButton, true);
  w.Frames(1);
  w.ball->P1Turn = false;
  engine::Input::Press(1, onBand);
  w.Frames(2);
  ASSERT_EQ(w.blocks.size(), 1u);
  // Slid onto the button and held there past the lock: still the court's finger.
  engine::Input::Move(1, onButton);
  w.Seconds(0.4f);
  engine::Input::Release(1, onButton);
  w.Frames(2);
  EXPECT_EQ(w.clicks, 0) << "a finger the court took clicks nothing";
  EXPECT_EQ(w.blocks.size(), 1u) << "and it acted once, as it came down";
}

// In a two-player game the camera's rectangle limits which touches count. Points start at the
// bottom left, so the lower half reaches up to half the height: a quarter is inside, exactly half
// is still inside, three quarters is outside. With one player the rectangle is not consulted.
TEST(TouchDispatch, TwoPlayerTouchesCountOnlyInsideTheScreensViewport) {
  DispatchWorld w(true, true);
  w.data->gameData->Is2playGame = true;
  w.camera->SetRect({0.0f, 0.0f, 1.0f, 0.5f});  // the lower half
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  EXPECT_TRUE(w.input->TwoPlay_CheckTouch({width * 0.5f, height * 0.25f}));
  EXPECT_TRUE(w.input->TwoPlay_CheckTouch({0.0f, height * 0.5f})) << "the edge is inside";
  EXPECT_FALSE(w.input->TwoPlay_CheckTouch({width * 0.5f, height * 0.75f}));
  w.data->gameData->Is2playGame = false;
  EXPECT_TRUE(w.input->TwoPlay_CheckTouch({width * 0.5f, height * 0.75f})) << "one screen takes every touch";
}

// The ring's scale is 42 x (1 - progress), so its size tells how much of the flight is left. The
// smaller ring stays at the size the large one reaches at the end of the good-save window.
TEST(TouchRings, TheTargetRingShrinksWithTheFlightAndShowsTheGoodSaveWindow) {
  scoretest::MatchWorld w;
  GameObject* parent = GameObject::Create("LightRingParent");
  GameObject* ring = GameObject::Create("lightRing", &parent->transform());
  GameObject* window = GameObject::Create("lightRingSuper", &parent->transform());
  GameObject* go = GameObject::Create("lightRingEventListener");
  go->SetActive(false);
  auto* rings = go->AddComponent<game::lightRingEventListener>();
  rings->ballEvent = w.ball;
  rings->lightRing = ring;
  rings->lightRingSuper = window;
  go->SetActive(true);
  w.Frames(1);
  EXPECT_FALSE(ring->activeSelf());
  // The parent was never assigned; the listener takes it from the ring it was given.
  EXPECT_EQ(rings->LightRingParent.Get(), parent);

  w.ball->EndPoint = {10.0f, 3.0f, -40.0f};
  w.ball->progress = 0.01f;
  w.ball->LightRingOnEvent.Raise(true, ActionState::bump);
  // The event sets the full size first: at progress 0.01 the shrunken ring would be 41.58.
  EXPECT_FLOAT_EQ(ring->transform().localScale().x, 42.0f);
  w.Seconds(0.15f);
  ASSERT_TRUE(ring->activeSelf());
  EXPECT_TRUE(window->activeSelf());
  // 0.45 is what remains at progress 0.55, the limit for a good save, so the two rings meet at
  // 18.9 just as the window ends.
  EXPECT_NEAR(window->transform().localScale().x, 42.0f * 0.45f, 1e-3f);
  // For a ball coming down at height 3 this puts the rings at 0.05, just above the floor.
  EXPECT_NEAR(parent->transform().position().y, 3.0f - 2.95f, 1e-3f) << "flat just under a low ball";
  w.ball->progress = 0.5f;
  w.Frames(1);
  EXPECT_NEAR(ring->transform().localScale().x, 21.0f, 1e-3f);
  // Past 0.55, so the smaller ring goes while the large one carries on to the end of the flight.
  w.ball->progress = 0.6f;
  w.Frames(1);
  EXPECT_FALSE(window->activeSelf()) << "past the good-save window";
  w.ball->progress = 1.0f;
  w.Frames(2);
  EXPECT_FALSE(ring->activeSelf()) << "gone as the ball arrives";
}

// From z = 10 to z = -30 the net at z = 0 is a quarter of the way along, so x is 20 / 4 = 5. The
// height is not read off this line, which would give 22.5; the point has 25.
TEST(TouchRings, TheBlockAssistPointLiesOnTheLineThroughTheNet) {
  scoretest::MatchWorld w;
  auto* rings = GameObject::Create("rings")->AddComponent<game::lightRingEventListener>();
  rings->ballEvent = w.ball;
  w.ball->EndPoint = {0.0f, 30.0f, 10.0f};
  EXPECT_EQ(rings->GeneBlockPoint({20.0f, 0.0f, -30.0f}), glm::vec3(5.0f, 25.0f, 0.0f));
}

struct PulseCase {
  const char* name;
  double t;
  float opacity;
};
// The peaks at 0.25 and 0.75 lie half a second apart, which gives two a second. An eighth of a
// second after a peak the opacity is already back at its lowest, 0.5, and it never fades out
// completely.
class BlockPulse : public ::testing::TestWithParam<PulseCase> {};
TEST_P(BlockPulse, BetweenHalfAndFullTwiceASecond) {
  EXPECT_NEAR(game::blockController::Pulse(GetParam().t), GetParam().opacity, 1e-4f);
}
INSTANTIATE_TEST_SUITE_P(Times, BlockPulse,
                         ::testing::Values(PulseCase{"Start", 0.0, 0.5f}, PulseCase{"Peak", 0.25, 1.0f},
                                           PulseCase{"Falling", 0.375, 0.5f},
                                           PulseCase{"NextPeak", 0.75, 1.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

// The ring follows the ball's state frame by frame: it shows while side 2 has the turn and is
// attacking, and goes when either the state or the turn changes.
TEST(TouchRings, TheBlockRingShowsWhileTheComputerSetsUpAnAttackOnAHumanSide) {
  scoretest::MatchWorld w;
  GameObject* holder = GameObject::Create("BlockRingHolder");
  GameObject* ring = GameObject::Create("blockRing", &holder->transform());
  // The controller sits on the holder and not on the ring it hides, so it keeps running while the
  // ring is inactive and can show it again.
  auto* block = holder->AddComponent<game::blockController>();
  block->ballEvent = w.ball;
  block->blockRingCanvas = ring;
  w.ball->P1Turn = false;
  w.ball->P2State = ActionState::attack;
  w.Frames(1);
  EXPECT_TRUE(ring->activeSelf());
  w.ball->P2State = ActionState::defend;
  w.Frames(1);
  EXPECT_FALSE(ring->activeSelf());
  w.ball->P2State = ActionState::attack;
  w.ball->P1Turn = true;  // side 1 attacks the computer: nothing to block by touch
  w.Frames(1);
  EXPECT_FALSE(ring->activeSelf());
}

}  // namespace
