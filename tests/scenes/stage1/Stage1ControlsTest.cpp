// One screen's touch controls as the match scene builds them: which court
// targets a tap can meet, and the second screen of a two-player game wired
// to the very same targets as the first.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "control/InputTouchManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "match/ScoreTestKit.h"
#include "scenes/stage1/Stage1Controls.h"

namespace {

using engine::GameObject;
using game::InputTouchManager;

// The meter is kept beside the controls because it is handed to the builder and not made by it,
// and the tests later look at what was added to it.
struct Screen1 {
  GameObject* meter = nullptr;
  game::Stage1Controls controls;
};

// Takes the ball from a MatchWorld, so that world must be made first and must outlive the
// controls. The scoreboard and the ball's halo are left unset here, and the last test fills them
// in.
Screen1 BuildScreen1(game::BallEvent* ball) {
  Screen1 s;
  s.meter = GameObject::Create("PowerMeter");
  game::Stage1ControlParts parts;
  parts.ball = ball;
  parts.powerMeter = s.meter;
  parts.canvas = GameObject::Create("Canvas");
  s.controls = game::BuildStage1Controls(parts);
  return s;
}

using TargetField = engine::Ref<GameObject> InputTouchManager::*;
// Pointers to members let one loop read the same field from both screens and name it when it
// fails. A new shared target is covered by adding a row.
const std::pair<const char*, TargetField> kTargets[] = {
    {"lightRing", &InputTouchManager::lightRing},     {"powerRing", &InputTouchManager::powerRing},
    {"spikePanel", &InputTouchManager::spikePanel},   {"blockRing", &InputTouchManager::blockRing},
    {"TossPosRing", &InputTouchManager::TossPosRing}, {"SetterRing", &InputTouchManager::SetterRing},
    {"hitStar", &InputTouchManager::hitStar},         {"errorRing", &InputTouchManager::errorRing},
};

TEST(Stage1Controls, TheSecondScreenReadsTheFirstScreensTargetsWithItsOwnCameraAndPrompt) {
  scoretest::MatchWorld w(true, true);
  const Screen1 s = BuildScreen1(w.ball);
  const InputTouchManager& one = *s.controls.input;
  GameObject* canvas2 = GameObject::Create("Canvas_P2");
  auto* cam2 = GameObject::Create("P2_cam")->AddComponent<engine::Camera>();
  InputTouchManager* two =
      game::BuildSecondScreenControls(s.controls, canvas2, cam2, GameObject::Create("scoreboard"));
  ASSERT_NE(two, nullptr);
  for (const auto& [name, field] : kTargets) {
    // Without this check two empty fields would count as equal on the next line, and a target that
    // was never built would pass as shared.
    EXPECT_NE((one.*field).Get(), nullptr) << name;
    EXPECT_EQ((two->*field).Get(), (one.*field).Get()) << name;
  }
  // Stands outside the table because it is not a GameObject reference, but it needs the same two
  // checks: present on the first screen and identical on the second.
  ASSERT_NE(one.setterRingManager.Get(), nullptr);
  EXPECT_EQ(two->setterRingManager.Get(), one.setterRingManager.Get());
  EXPECT_EQ(one.ballEvent.Get(), w.ball);
  EXPECT_EQ(two->ballEvent.Get(), w.ball);
  // The ring's tap face spans the radius both screens aim with.
  auto* face = s.meter->GetComponent<engine::BoxCollider>();
  ASSERT_NE(face, nullptr);
  // The face is a box as wide as the ring's diameter: a radius of 2 would need a face 4 wide. If
  // one changed without the other, taps and aim would no longer agree.
  EXPECT_FLOAT_EQ(one.powerRingRadius * 2.0f, face->size().x);
  EXPECT_FLOAT_EQ(two->powerRingRadius, one.powerRingRadius);
  EXPECT_TRUE(one.P1input);
  // This flag is what tells the two otherwise alike input managers which side they serve.
  EXPECT_FALSE(two->P1input);
  EXPECT_EQ(two->cam.Get(), cam2);
  // Each screen serves from its own prompt, on its own canvas.
  ASSERT_NE(two->clickTServe.Get(), nullptr);
  EXPECT_NE(two->clickTServe.Get(), one.clickTServe.Get());
  // Being a different object is not enough: a prompt left under the first canvas would appear on
  // the wrong player's screen.
  EXPECT_EQ(two->clickTServe->transform().parent(), &canvas2->transform());
  EXPECT_EQ(two->transform()->parent(), one.transform()->parent());
}

struct PlayersCase {
  const char* name;
  bool p1Human, p2Human;
  // Equals p1Human || p2Human in each row. It is written out so that the expected result does not
  // repeat the rule being tested.
  bool tapFaces;
};

class Stage1TapFaces : public ::testing::TestWithParam<PlayersCase> {};

TEST_P(Stage1TapFaces, TargetsGetTapFacesOnlyWhenAPersonPlays) {
  const PlayersCase& c = GetParam();
  scoretest::MatchWorld w(c.p1Human, c.p2Human);
  const Screen1 s = BuildScreen1(w.ball);
  const InputTouchManager& input = *s.controls.input;
  // Dump and QuickSpike_BackRow are reached by their paths below this ring, so renaming or moving
  // a child breaks the lookup.
  engine::Transform* setter = &input.SetterRing->transform();
  const std::pair<std::string, GameObject*> targets[] = {
      {"lightRing", input.lightRing.Get()},
      {"spikePanel", input.spikePanel.Get()},
      {"blockRing", input.blockRing->transform().Find("blockRing")->gameObject()},
      {"TouchFloor", s.controls.roots.front()->transform().Find("TouchFloor")->gameObject()},
      {"Dump", setter->Find("Dump")->gameObject()},
      {"QuickSpike_BackRow", setter->Find("BackRow/QuickSpike_BackRow")->gameObject()},
  };
  for (const auto& [name, o] : targets) {
    // Guards the lines below, which use the object. The earlier Find calls return a transform
    // whose gameObject is taken at once, so a wrong path fails before this point.
    ASSERT_NE(o, nullptr) << name;
    // Compares presence with the expectation in both directions: a missing face fails when a
    // person plays, and an unneeded one fails when the computer plays both sides.
    EXPECT_EQ(o->GetComponent<engine::BoxCollider>() != nullptr, c.tapFaces) << name;
    // On a touch layer either way, so the cameras show each side its own.
    EXPECT_TRUE(o->layer() == InputTouchManager::kTargetLayer ||
                o->layer() == InputTouchManager::kBlockLayer || o->layer() == InputTouchManager::kFloorLayer)
        << name << " on layer " << o->layer();
  }
  EXPECT_EQ(s.meter->GetComponent<engine::BoxCollider>() != nullptr, c.tapFaces);
  // The meter differs from the targets above. It is made outside the builder and goes on the
  // target layer only when a person plays, while the others are on a touch layer in every case.
  EXPECT_EQ(s.meter->layer() == InputTouchManager::kTargetLayer, c.tapFaces);
}

// One person on either side is enough for tap faces. The two mixed rows would catch a rule that
// looked only at side 1.
INSTANTIATE_TEST_SUITE_P(Players, Stage1TapFaces,
                         ::testing::Values(PlayersCase{"ComputerOnly", false, false, false},
                                           PlayersCase{"SideOneHuman", true, false, true},
                                           PlayersCase{"SideTwoHuman", false, true, true},
                                           PlayersCase{"TwoPeople", true, true, true}),
                         [](const ::testing::TestParamInfo<PlayersCase>& p) {
                           return std::string(p.param.name);
                         });

}  // namespace

namespace {

TEST(Stage1Controls, EachScreenSteersItsOwnScoreBoardAndBothTheBallsHalo) {
  scoretest::MatchWorld w(true, true);
  game::Stage1ControlParts parts;
  parts.ball = w.ball;
  parts.powerMeter = GameObject::Create("PowerMeter");
  parts.canvas = GameObject::Create("Canvas");
  parts.scoreboard = GameObject::Create("Scoreboard");
  parts.ballHighlight = GameObject::Create("BallHightLightEffect");
  // Here the scoreboard and the halo are filled in as well, so the builder has something to pass
  // on to the first screen's input.
  const game::Stage1Controls controls = game::BuildStage1Controls(parts);
  EXPECT_EQ(controls.input->scoreboard.Get(), parts.scoreboard);
  EXPECT_EQ(controls.input->BallHightLightEffect.Get(), parts.ballHighlight);
  GameObject* board2 = GameObject::Create("Scoreboard2");
  // The second board is an argument of its own, while no halo is passed. The halo can therefore
  // come only from the first screen's controls, which must be built beforehand.
  InputTouchManager* two =
      game::BuildSecondScreenControls(controls, GameObject::Create("Canvas_P2"),
                                      GameObject::Create("P2_cam")->AddComponent<engine::Camera>(), board2);
  EXPECT_EQ(two->scoreboard.Get(), board2);
  // Both screens must hold the very same halo, since there is one ball, whereas each scoreboard
  // belongs to a single screen.
  EXPECT_EQ(two->BallHightLightEffect.Get(), parts.ballHighlight);
}

}  // namespace
