/*
 * Checks how the match camera picks a viewpoint, glides to it, follows the ball under the power
 * ring, holds still and turns to the winners. Each test builds a fresh rig with its own world,
 * ball, target ring, power meter and camera, and writes the rally record directly. It then either
 * calls one camera method, which isolates a single calculation, or runs frames, which lets the
 * component choose between its states by itself. Screen size, unscaled delta time and the steering
 * switch are static, so a changed value outlives the rig unless it is put back.
 */
#include <gtest/gtest.h>

#include <string>

#include "control/cameraMoveEventListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "match/BallEvent.h"
#include "support/RunFrames.h"

namespace {

using game::ActionState;
using game::cameraMoveEventListener;

// A camera over a rally record, with a ball and a target ring to look at.
class CameraRig {
 public:
  // The camera object stays inactive while its ball, ring and meter references are filled in, so
  // activation is the first moment the component can run with them in place. The requested side is
  // written after activation and before the first frame.
  explicit CameraRig(bool p1Cam = true) {
    engine::Screen::SetSize(720, 1280);
    ballObject = engine::GameObject::Create("Ball");
    ball = ballObject->AddComponent<game::BallEvent>();
    ring = engine::GameObject::Create("lightRing");
    ring->SetActive(false);
    power = engine::GameObject::Create("PowerMeter");
    power->SetActive(false);
    engine::GameObject* camObject = engine::GameObject::Create("Main Camera");
    camObject->SetActive(false);
    cam = camObject->AddComponent<engine::Camera>();
    move = camObject->AddComponent<cameraMoveEventListener>();
    move->ballEvent = ball;
    move->ballpos = ballObject;
    move->lightRingpos = ring;
    move->powerRing = power;
    camObject->SetActive(true);
    move->P1Cam = p1Cam;
    world.Frame(1.0f / 60.0f);
    // The rally record starts in its pre-start phase; these rigs are mid-rally.
    ball->preStarting = false;
  }
  // The screen size is static and outlives the rig, so the landscape half of the viewpoint table
  // would otherwise carry over into later tests.
  ~CameraRig() { engine::Screen::SetSize(720, 1280); }

  // GameObject::Create takes no world argument, so a world has to exist before the constructor
  // body creates anything; as a member it does. The pointers below are borrowed and are not
  // deleted by the rig.
  engine::World world;
  engine::GameObject* ballObject = nullptr;
  game::BallEvent* ball = nullptr;
  engine::GameObject* ring = nullptr;
  engine::GameObject* power = nullptr;
  engine::Camera* cam = nullptr;
  cameraMoveEventListener* move = nullptr;
};

// One row: the side and its state, where ball and ring are, then the expected position and the
// full angle for each orientation. A row may give a hidden ring a position to show that it is
// ignored.
struct ViewCase {
  std::string name;
  bool p1;
  ActionState state;
  float ballX;
  bool ringShown;
  glm::vec3 ringAt;
  glm::vec3 camPos;
  float portraitFov, landscapeFov;
};

class CameraViewpoints : public ::testing::TestWithParam<ViewCase> {};

// A fresh rig for each orientation keeps the second pass from starting at the angle the first one
// reached.
TEST_P(CameraViewpoints, OwnSideStatePicksPositionAndAngle) {
  const ViewCase& c = GetParam();
  for (bool portrait : {true, false}) {
    CameraRig rig;
    // This has to follow the rig, whose constructor forces portrait.
    engine::Screen::SetSize(portrait ? 720 : 1280, portrait ? 1280 : 720);
    (c.p1 ? rig.ball->P1State : rig.ball->P2State) = c.state;
    rig.ballObject->transform().SetPosition({c.ballX, 30.0f, 0.0f});
    rig.ring->SetActive(c.ringShown);
    rig.ring->transform().SetPosition(c.ringAt);
    // Starting from zero makes the single step readable by itself: a target of 28 must give 2.8.
    rig.cam->SetFieldOfView(0.0f);
    rig.move->ViewPointShift(c.p1);
    EXPECT_EQ(rig.move->CamPos, c.camPos);
    // Each call moves a tenth of the way toward the orientation's angle.
    EXPECT_FLOAT_EQ(rig.cam->fieldOfView(), 0.1f * (portrait ? c.portraitFov : c.landscapeFov));
  }
}

// The side gives the sign of z, and the state gives the limit on x: 18 for a serve, 45 for a bump
// and 35 for the other states, so a ball at 30 serves from 18 and one at -60 bumps from -45. The
// setter toss ignores the ball's 20 and stays at 0. A shown ring at z -85 or x 60 adds ten degrees
// (40 to 50, 28 to 38), while one at x -20, z -50 adds none.
INSTANTIATE_TEST_SUITE_P(
    Table, CameraViewpoints,
    ::testing::Values(
        ViewCase{
            "ServeSide1ClampedAt18", true, ActionState::startServe, 30.0f, false, {}, {18, 50, -235}, 28, 24},
        ViewCase{"ServeSide2LooksBackFrom235",
                 false,
                 ActionState::startServe,
                 -5.0f,
                 false,
                 {},
                 {-5, 50, 235},
                 28,
                 24},
        ViewCase{"BumpFollowsTheRingX",
                 true,
                 ActionState::bump,
                 10.0f,
                 true,
                 {-20, 3, -50},
                 {-20, 160, -235},
                 40,
                 28},
        ViewCase{"BumpRingDeepWidensTen",
                 true,
                 ActionState::bump,
                 0.0f,
                 true,
                 {5, 3, -85},
                 {5, 160, -235},
                 50,
                 38},
        ViewCase{"BumpRingWideWidensTen",
                 true,
                 ActionState::bump,
                 0.0f,
                 true,
                 {60, 3, -40},
                 {45, 160, -235},
                 50,
                 38},
        ViewCase{"BumpWithoutRingFollowsBall",
                 true,
                 ActionState::bump,
                 -60.0f,
                 false,
                 {0, 3, -85},
                 {-45, 160, -235},
                 40,
                 28},
        ViewCase{
            "SetterTossCentred", false, ActionState::setterToss, 20.0f, false, {}, {0, 100, 235}, 45, 28},
        ViewCase{
            "AnyOtherStateClampedAt35", true, ActionState::defend, 50.0f, false, {}, {35, 160, -235}, 42, 31},
        ViewCase{"Side2OtherState", false, ActionState::attack, -40.0f, false, {}, {-35, 160, 235}, 42, 31}),
    [](const ::testing::TestParamInfo<ViewCase>& p) { return p.param.name; });

// An x of 30 lies inside the limit of 35 and would be followed in flight, so a result of 0 can
// only come from the grounded flag.
TEST(CameraMove, LandedBallCentresTheView) {
  CameraRig rig;
  rig.ball->P1State = ActionState::defend;
  rig.ballObject->transform().SetPosition({30.0f, 3.0f, -40.0f});
  rig.ball->ballgrounded = true;
  EXPECT_EQ(rig.move->SHiftX(), 0.0f);
  rig.move->ViewPointShift(true);
  EXPECT_EQ(rig.move->CamPos.x, 0.0f);
}

TEST(CameraMove, GlidesTowardTheViewpointAndFacesTheCourt) {
  for (bool p1 : {true, false}) {
    CameraRig rig(p1);
    rig.ball->P1Turn = p1;
    (p1 ? rig.ball->P1State : rig.ball->P2State) = ActionState::startServe;
    rig.move->transform()->SetPosition({0.0f, 100.0f, 0.0f});
    rig.move->CamPos = {0.0f, 50.0f, p1 ? -235.0f : 235.0f};
    // No frame runs between here and the checks, so the step length is set by hand. From y 100
    // toward 50 a twentieth is 2.5, giving 97.5, and z moves 11.75 toward its side.
    engine::Time::unscaledDeltaTime = 1.0f / 60.0f;
    rig.move->CammeraAlignToCenter();
    // A twentieth of the way in one 1/60 s step.
    const glm::vec3 p = rig.move->transform()->position();
    EXPECT_NEAR(p.y, 100.0f - 50.0f * 0.05f, 1e-3f);
    EXPECT_NEAR(p.z, (p1 ? -235.0f : 235.0f) * 0.05f, 1e-3f);
    // Side 1 looks toward +z, side 2 back toward -z.
    const glm::vec3 forward = rig.move->transform()->forward();
    EXPECT_EQ(forward.z > 0.0f, p1) << "side " << (p1 ? 1 : 2);
    EXPECT_NEAR(forward.x, 0.0f, 1e-4f);
    // Many steps later it stands at the serve viewpoint.
    for (int i = 0; i < 600; ++i) rig.move->CammeraAlignToCenter();
    EXPECT_NEAR(glm::distance(rig.move->transform()->position(), rig.move->CamPos), 0.0f, 1e-2f);
  }
}

// For a ball at (10, 40, -60) on side 1's turn the camera must stand at (10, 42, -67), two above
// it and seven behind, toward side 1's own end.
TEST(CameraMove, PowerRingOnOwnTurnFollowsTheBallFromBehind) {
  CameraRig rig;
  rig.ball->P1Turn = true;
  rig.power->SetActive(true);
  rig.ballObject->transform().SetPosition({10.0f, 40.0f, -60.0f});
  testkit::RunFrames(rig.world, 3);
  EXPECT_TRUE(rig.move->followCam);
  const glm::vec3 p = rig.move->transform()->position();
  EXPECT_NEAR(p.x, 10.0f, 1e-3f);
  EXPECT_NEAR(p.y, 42.0f, 1e-3f);
  EXPECT_NEAR(p.z, -67.0f, 1e-3f);
  EXPECT_FLOAT_EQ(rig.cam->fieldOfView(), cameraMoveEventListener::kFollowFovPortrait);
  // The server's or attacker's body behind the ball is not drawn over the ring.
  EXPECT_FLOAT_EQ(rig.cam->nearClipPlane(), cameraMoveEventListener::kFollowNearClip);
  // The camera is sqrt(2 x 2 + 7 x 7) = 7.28 from the ball's centre, so the near plane must stay
  // below 6.23 or it would come too close to cutting into the ball.
  EXPECT_LT(cameraMoveEventListener::kFollowNearClip,
            glm::distance(p, glm::vec3(10.0f, 40.0f, -60.0f)) - 1.05f);
  // Nor are the names over the players, which would lie over the ring.
  EXPECT_FALSE(rig.cam->drawsWorldCanvases());
  // The other side's turn: the camera lets go and glides again, seeing near things again.
  rig.ball->P1Turn = false;
  // The power meter is still active here, so the change of turn alone has to end the follow.
  testkit::RunFrames(rig.world, 3);
  EXPECT_FALSE(rig.move->followCam);
  // A camera that kept a parent would go on moving with it and could not glide freely.
  EXPECT_EQ(rig.move->transform()->parent(), nullptr);
  EXPECT_FLOAT_EQ(rig.cam->nearClipPlane(), 0.3f);
  EXPECT_TRUE(rig.cam->drawsWorldCanvases());
}

// Starting with every layer switched on shows that the side's own layer survives and the other
// side's is taken away.
TEST(CameraMove, SideSetsItsOwnLayers) {
  for (bool p1 : {true, false}) {
    CameraRig rig;
    rig.cam->SetCullingMask(0xFFFFFFFFu);
    rig.move->Cam_SideChange(p1);
    const std::uint32_t mask = rig.cam->cullingMask();
    EXPECT_EQ((mask >> cameraMoveEventListener::kP1OnlyLayer) & 1u, p1 ? 1u : 0u);
    EXPECT_EQ((mask >> cameraMoveEventListener::kP2OnlyLayer) & 1u, p1 ? 0u : 1u);
  }
}

TEST(CameraMove, PreStartHoldsTheCamera) {
  CameraRig rig;
  // The rig clears this flag for its mid-rally tests, so it has to be raised again here.
  rig.ball->preStarting = true;
  rig.move->transform()->SetPosition({1.0f, 2.0f, 3.0f});
  testkit::RunFrames(rig.world, 3);
  EXPECT_EQ(rig.move->transform()->position(), glm::vec3(1.0f, 2.0f, 3.0f));
}

// With nobody watching the view is left where it is, and steered again once
// someone does.
TEST(CameraMove, UnwatchedViewIsNotSteered) {
  CameraRig rig;
  // A pending serve gives the camera somewhere to go, so a position that holds is due to the
  // switch and not to having arrived.
  rig.ball->P1Turn = true;
  rig.ball->P1State = ActionState::startServe;
  rig.move->transform()->SetPosition({1.0f, 2.0f, 3.0f});
  cameraMoveEventListener::steersView = false;
  testkit::RunFrames(rig.world, 3);
  // The switch is static and is put back before the checks; the next frames also need it on to
  // show that steering resumes.
  cameraMoveEventListener::steersView = true;
  EXPECT_EQ(rig.move->transform()->position(), glm::vec3(1.0f, 2.0f, 3.0f));
  testkit::RunFrames(rig.world, 3);
  EXPECT_NE(rig.move->transform()->position(), glm::vec3(1.0f, 2.0f, 3.0f));
}

}  // namespace

#include "control/VirtualCam.h"

namespace {

TEST(CameraMove, AWonMatchTurnsTheViewOnTheWinnersAfterTwoSeconds) {
  for (const bool p1Wins : {true, false}) {
    CameraRig rig;
    engine::GameObject* celebration = engine::GameObject::Create("CelebrationCam");
    celebration->AddComponent<game::VirtualCam>();
    celebration->SetActive(false);
    rig.move->celebrationCam = celebration;
    rig.ball->P1State = ActionState::defend;
    rig.ball->WinEvent.Raise(p1Wins);
    testkit::RunFrames(rig.world, 60);  // a second: still the court view
    EXPECT_FALSE(celebration->activeSelf());
    testkit::RunFrames(rig.world, 90);
    ASSERT_TRUE(celebration->activeSelf()) << "side " << (p1Wins ? 1 : 2) << " won";
    testkit::RunFrames(rig.world, 240);
    // Over the winners' half near the net, facing into it.
    const glm::vec3 p = rig.move->transform()->position();
    const glm::vec3 f = rig.move->transform()->forward();
    // Side 1's half has negative z, so multiplying by s makes both winners read alike: a camera at
    // z -20 for side 1 gives 20. The forward check uses the same sign, so the view must point away
    // from the net and deeper into that half.
    const float s = p1Wins ? -1.0f : 1.0f;
    EXPECT_GT(p.z * s, 0.0f) << p.z;
    EXPECT_LT(std::abs(p.z), 30.0f);
    EXPECT_GT(f.z * s, 0.5f) << f.z;
  }
}

}  // namespace
