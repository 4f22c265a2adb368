// The action sequences: serve, pass, dive, set, attack, decoy, block and
// celebration, driven frame by frame on a court with real physics.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "match/Game_Statistics.h"
#include "services/TimeScaleManager.h"
#include "team/BodyTestKit.h"

namespace {

using bodytest::Court;
using game::ActionState;

// A court with a ball and one player record, on which the tests play single actions. A test makes
// its bodies, sets the side's state in the rally record, launches the ball and calls the action or
// raises the event; then it steps frames and reads the body, its animator parameters and the
// record. The order matters: the ball and the player record come first, and a changed progress has
// to be written after Launch, which sets it back to 0.01.
class ActionBaseActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    court.MakeBall(glm::vec3(0.0f, 30.0f, 60.0f));
    // Record 0, with all five powers at 60 and role H. MakePlayer looks its ID up in the list, so
    // the record must be there first; the bodies in these tests all use ID 0, on both sides of the
    // net, and are told apart by side and court index.
    court.AddPlayer(60);
  }
  // A contact made by hand, for tests that call OnCollisionEnter directly instead of waiting for
  // the physics step to find one. Only the object and its rigidbody are filled in.
  engine::Collision BallContact() const {
    engine::Collision c;
    c.gameObject = court.ballBody->gameObject();
    c.rigidbody = court.ballBody;
    return c;
  }
  Court court;
};

// --- Serve ------------------------------------------------------------------

TEST_F(ActionBaseActionsTest, ServerTakesTheBallAtRallyStart) {
  game::ActionBase* server = court.MakePlayer(0, true, 0, glm::vec3(10.0f, 3.0f, -95.0f));
  game::ActionBase* front = court.MakePlayer(0, true, 4, glm::vec3(0.0f, 3.0f, -10.0f));
  game::ActionBase* receiver = court.MakePlayer(0, false, 0, glm::vec3(-10.0f, 3.0f, 95.0f));
  // MakePlayer leaves this false, so it is set here to show that the rally start clears it.
  server->IsLiningUp = true;
  // Server and receiver both stand at court index 0; the turn alone decides which of them serves.
  court.ballEvent->P1Turn = true;
  game::BallEvent::GameStartEvent.Raise();
  EXPECT_FALSE(server->IsLiningUp);
  EXPECT_TRUE(server->Selected && server->HoldingBall);
  EXPECT_EQ(court.Param(server, "serving"), 5);
  EXPECT_FALSE(receiver->Selected || receiver->HoldingBall)
      << "court index 0 of the other side does not serve";
  // Two front-row idle poses are accepted, so the test does not depend on which one is taken.
  const int idle = court.Param(front, "idlefront");
  EXPECT_TRUE(idle == 1 || idle == 2);
  // Side 1 plays in the half with negative z, so facing the net means looking along +z, and the
  // other side looks along -z.
  EXPECT_GT(server->transform()->forward().z, 0.99f) << "facing the opponent";
  EXPECT_LT(receiver->transform()->forward().z, -0.99f);
  court.Frames(3);
  EXPECT_NEAR(glm::distance(court.ballpos()->position(), server->L_Hand->transform().position()), 0.0f, 1e-4f)
      << "the held ball follows the left hand";

  // The serve never came and the other side serves the next rally: only its
  // server holds the ball now.
  court.ballEvent->P1Turn = false;
  game::BallEvent::GameStartEvent.Raise();
  // The first server still held the ball from the rally before, so this start has to take it away
  // as well as give it to the receiver.
  EXPECT_FALSE(server->HoldingBall);
  EXPECT_TRUE(receiver->HoldingBall);
  court.Frames(3);
  EXPECT_NEAR(glm::distance(court.ballpos()->position(), receiver->L_Hand->transform().position()), 0.0f,
              1e-4f);
}

TEST_F(ActionBaseActionsTest, StandingServeTimings) {
  game::ActionBase* server = court.MakePlayer(0, true, 0, glm::vec3(10.0f, 3.0f, -95.0f));
  // The rally start puts the ball in the server's hand; the serve below begins from that state.
  game::BallEvent::GameStartEvent.Raise();
  std::vector<double> tosses;
  auto sub = court.ballEvent->HitBallEvent.Subscribe([&](float power, ActionState state) {
    EXPECT_EQ(power, 1.5f);
    EXPECT_EQ(state, ActionState::startServe);
    // Keeping the time of each call lets the test check both that there was one toss and when it
    // came.
    tosses.push_back(engine::Time::time);
  });
  // Made before the serve is called, so that it is there to count it.
  auto* stats = engine::GameObject::Create("Game_Statistics")->AddComponent<game::Game_Statistics>();
  const double start = engine::Time::time;
  court.ballEvent->StartServeEventCaller(true, 2);
  EXPECT_EQ(stats->Individual(true, server->LineUp_No, game::Game_Statistics::kServes, 0), 1)
      << "one serve counted";
  EXPECT_EQ(court.ballEvent->indiPower, 30);
  EXPECT_EQ(court.Param(server, "serving"), 2);
  // 45 frames, then 6 more below: the two looks at 0.75 s and 0.85 s close in on the release at
  // 0.8 s from both sides. The hand collider is checked the same way, on between 2.25 s and 2.35 s
  // and off between 3.45 s and 3.55 s.
  court.Seconds(0.75f);
  EXPECT_TRUE(server->HoldingBall);
  EXPECT_TRUE(tosses.empty());
  court.Seconds(0.1f);
  ASSERT_EQ(tosses.size(), 1u);
  // Things happen on whole frames, so the toss may be up to one and a half frames, 0.025 s, away
  // from 0.8 s.
  EXPECT_NEAR(tosses[0] - start, 0.8, 1.5 * bodytest::kFrame);
  EXPECT_FALSE(server->HoldingBall);
  court.Seconds(1.4f);  // 2.25 s
  EXPECT_FALSE(server->blockhandCol->enabled());
  court.Seconds(0.1f);  // 2.35 s: the hand is up
  EXPECT_TRUE(server->blockhandCol->enabled());
  EXPECT_EQ(court.Param(server, "serving"), 0);
  court.Seconds(1.1f);  // 3.45 s
  EXPECT_TRUE(server->blockhandCol->enabled());
  court.Seconds(0.1f);  // 3.55 s: done
  EXPECT_FALSE(server->blockhandCol->enabled());
  EXPECT_FALSE(server->Selected);
  EXPECT_NEAR(server->Life(), 100.0f, 1e-4f) << "serving costs no life";
}

TEST_F(ActionBaseActionsTest, JumpServeReleasesAfterASecondAndRunsInLater) {
  game::ActionBase* server = court.MakePlayer(0, true, 0, glm::vec3(10.0f, 3.0f, -95.0f));
  game::BallEvent::GameStartEvent.Raise();
  court.ballEvent->StartServeEventCaller(true, 3);
  // The same server has 30 in the standing serve, mode 2; mode 3 gives 50.
  EXPECT_EQ(court.ballEvent->indiPower, 50);
  court.Seconds(0.95f);
  EXPECT_TRUE(server->HoldingBall);
  // Now at 1.05 s, so the release lies between 0.95 s and here, later than in the standing serve.
  court.Seconds(0.1f);
  EXPECT_FALSE(server->HoldingBall);
  court.Seconds(0.6f);  // 1.65 s
  EXPECT_EQ(court.Param(server, "serving"), 3);
  court.Seconds(0.1f);  // 1.75 s: the run-in has begun with a tall body
  EXPECT_EQ(court.Param(server, "serving"), 0);
  EXPECT_EQ(server->CloseTargets[0]->transform().localScale().y, 1.0f);
}

// --- Pass and dive ------------------------------------------------------------

TEST_F(ActionBaseActionsTest, PasserReachesTheAimBeforeTheBallAndPhysicsReportsTheTouch) {
  game::ActionBase* a = court.MakePlayer(0, true, 1, glm::vec3(0.0f, 3.0f, -40.0f));
  a->CurrentPos = a->transform()->position();
  const glm::vec3 aim(10.0f, 3.0f, -50.0f);
  // The passer has about 14.1 units to run, 10 in x and 10 in z, while the ball is 1.6 s in the
  // air.
  court.Launch(glm::vec3(0.0f, 25.0f, 40.0f), aim, 1.6f);
  court.ballEvent->P1State = ActionState::bump;
  court.ballEvent->P2State = ActionState::defend;
  court.ballEvent->dampTime = 0.0f;
  a->Selected = true;
  a->Bumping(aim);
  // The charge is a quarter of 40, so 10 of the 100 are gone as soon as the pass is called, before
  // a frame has run.
  EXPECT_NEAR(a->Life(), 100.0f - 40.0f * 0.25f, 1e-4f) << "the pass is charged";
  // The pass carries the player's own power, 60 in record 0.
  EXPECT_EQ(court.ballEvent->indiPower, 60);

  // Below zero means not arrived yet. The loop writes it once, on the first frame within half a
  // unit of the aim, so later frames cannot move the arrival.
  float progressAtArrival = -1.0f;
  // 200 frames are 3.3 s, about twice the flight, so a ball that is never touched ends the loop
  // and fails below instead of hanging.
  for (int i = 0; i < 200 && !a->ballTouching; ++i) {
    court.world.Frame(bodytest::kFrame);
    if (progressAtArrival < 0.0f && glm::distance(a->transform()->position(), aim) < 0.5f)
      progressAtArrival = court.ballEvent->progress;
  }
  ASSERT_GE(progressAtArrival, 0.0f) << "the passer never reached the aim";
  // Progress is the share of the flight already flown, so a value below 1 means the ball was still
  // on its way.
  EXPECT_LT(progressAtArrival, 1.0f) << "the passer must be there before the ball";
  EXPECT_TRUE(a->ballTouching) << "the body collider met the ball in the physics step";
  EXPECT_EQ(court.ballEvent->P1_lastTouch_Num, a->LineUp_No);
  EXPECT_GT(a->IK_control, 0.5f) << "the hands reach for the ball";
  const int pose = court.Param(a, "digging");
  EXPECT_TRUE(pose == 2 || pose == 3) << "a 1.6 s flight gives pose 2 or 3, got " << pose;
}

TEST_F(ActionBaseActionsTest, PassTooFarAndTooLateBecomesALostDive) {
  game::ActionBase* a = court.MakePlayer(0, true, 1, glm::vec3(0.0f, 3.0f, -36.0f));
  const glm::vec3 aim(0.0f, 3.0f, -50.0f);  // 14 units away
  court.Launch(glm::vec3(0.0f, 25.0f, 40.0f), aim, 2.0f);
  // Set after Launch, which would put it back to 0.01. With 5% of a 2 s flight left, 14 units in
  // 0.1 s cannot be run, so the pass has to turn into a dive.
  court.ballEvent->progress = 0.95f;  // 0.1 s left
  court.ballEvent->P1State = ActionState::bump;
  a->Selected = true;
  a->Bumping(aim);
  court.Frames(3);
  EXPECT_TRUE(a->IsDiving);
  EXPECT_EQ(court.Param(a, "SlidingDig"), 1) << "a long lost dive";
  // The body is made heavy, 200, for the dive and must be back at 5 once it is over; a mass left
  // at 200 would carry over into later actions.
  EXPECT_EQ(a->rb->mass(), 200.0f);
  court.Seconds(3.0f);
  EXPECT_FALSE(a->IsDiving || a->Selected);
  EXPECT_EQ(a->rb->mass(), 5.0f);
}

TEST_F(ActionBaseActionsTest, DiveModePicksTheNearestReach) {
  game::ActionBase* a = court.MakePlayer(0, true, 1, glm::vec3(0.0f, 3.0f, -40.0f));
  struct Row {
    glm::vec3 destination;
    int mode;
  };
  // The player faces +z, so +x is its right.
  // Reaches: front 5.4 ahead, left and right 5.4 aside, far front 10.8 ahead.
  for (const Row& r : {Row{{0, 3, -33}, 1}, Row{{-9, 3, -39}, 2}, Row{{9, 3, -39}, 3}, Row{{0, 3, -27}, 4},
                       Row{{0, 3, -35}, 1}}) {
    // One body serves all the rows, so each starts from a cleared action with the reach targets
    // switched on again; otherwise a row could depend on the one before it.
    a->ActionDisable();
    for (auto& t : a->CloseTargets) t->SetActive(true);
    // The player stands at z -40. A ball at z -33 is 7 ahead: 1.6 from the front reach and 3.8
    // from the far one, so mode 1. At z -27 it is 13 ahead: 7.6 against 2.2, so mode 4. Nine units
    // aside and one ahead is nearest to the reach on that side, mode 2 or 3.
    EXPECT_EQ(a->FindDiveMode(r.destination), r.mode);
  }
}

// --- Jump actions -----------------------------------------------------------

TEST_F(ActionBaseActionsTest, AttackerJumpsAndHisHandMeetsTheSetBall) {
  game::ActionBase* a = court.MakePlayer(0, true, 3, glm::vec3(-20.0f, 3.0f, -30.0f));
  // The aim is high, 30, and close to the net on the attacker's own side; he starts 24 units
  // behind it in z and has to run in before he jumps.
  const glm::vec3 J(-15.0f, 30.0f, -6.0f);
  court.Launch(glm::vec3(5.0f, 22.0f, -12.0f), J, 1.4f);
  court.ballEvent->P1State = ActionState::attack;
  court.ballEvent->dampTime = 0.0f;
  a->Selected = true;
  a->MoveToAttack(J);
  float maxHeight = 0.0f;
  // Below zero means no touch yet, and it also keeps the loop going; the first touch stores the
  // height and ends it.
  float heightAtTouch = -1.0f;
  for (int i = 0; i < 200 && heightAtTouch < 0.0f; ++i) {
    court.world.Frame(bodytest::kFrame);
    maxHeight = std::max(maxHeight, a->transform()->position().y);
    if (a->ballTouching) heightAtTouch = a->transform()->position().y;
  }
  ASSERT_GT(heightAtTouch, 0.0f) << "the hand never met the ball; top " << maxHeight;
  // A standing body has its position at height 3, so more than 5 cannot be a touch from the
  // ground.
  EXPECT_GT(heightAtTouch, 5.0f) << "met in the air";
  // The touch may come a little after the planned end of the flight, at most 15% of 1.4 s, or 0.21
  // s.
  EXPECT_LE(court.ballEvent->progress, 1.15f);
  court.Seconds(3.0f);
  EXPECT_NEAR(a->transform()->position().y, 3.0f, 1e-3f) << "landed";
  EXPECT_FALSE(a->Selected);
}

TEST_F(ActionBaseActionsTest, LowSetIsPlayedStanding) {
  court.data->gameData->P1Control = true;  // no reaction delay
  game::ActionBase* a = court.MakePlayer(0, true, 4, glm::vec3(2.0f, 3.0f, -10.0f));
  // The set is aimed at height 20. The test below with an aim at 30 is about reach, this one about
  // staying on the ground.
  const glm::vec3 J(0.0f, 20.0f, -8.0f);
  court.Launch(glm::vec3(0.0f, 10.0f, -60.0f), J, 1.5f);
  court.ballEvent->P1State = ActionState::toss;
  a->Selected = true;
  a->MoveToToss(J);
  float top = 0.0f;
  bool handUp = false;
  // 120 frames are 2 s, longer than the 1.5 s flight, so the whole action is watched.
  for (int i = 0; i < 120; ++i) {
    court.world.Frame(bodytest::kFrame);
    top = std::max(top, a->transform()->position().y);
    // Once seen, it stays true: the hand may be down again when the loop ends.
    handUp = handUp || a->blockhandCol->enabled();
  }
  EXPECT_LT(top, 3.01f) << "no jump";
  EXPECT_TRUE(handUp);
}

TEST_F(ActionBaseActionsTest, SetOutOfReachBecomesALostDive) {
  court.data->gameData->P1Control = true;
  game::ActionBase* a = court.MakePlayer(0, true, 4, glm::vec3(12.0f, 3.0f, -8.0f));
  const glm::vec3 J(0.0f, 30.0f, -8.0f);
  court.Launch(glm::vec3(0.0f, 10.0f, -60.0f), J, 2.0f);
  // Written after Launch so that it stays. A quarter of 2 s is left, and the setter stands 12
  // units to the side of the aim.
  court.ballEvent->progress = 0.75f;  // 0.5 s left
  court.ballEvent->P1State = ActionState::toss;
  a->Selected = true;
  a->MoveToToss(J);
  court.Frames(2);
  EXPECT_TRUE(a->IsDiving);
  // The setting pose must not be started along with the dive.
  EXPECT_EQ(court.Param(a, "tossing"), 0);
}

TEST_F(ActionBaseActionsTest, LowDumpIsPlayedStandingFacingTheBallsSide) {
  court.data->gameData->P1Control = true;  // no reaction delay
  game::ActionBase* a = court.MakePlayer(0, true, 4, glm::vec3(0.0f, 3.0f, -8.0f));
  // The aim is 4 units to the setter's right and the ball starts further out, at x 30, so it comes
  // from +x all the way.
  const glm::vec3 J(4.0f, 20.0f, -8.0f);
  court.Launch(glm::vec3(30.0f, 10.0f, -60.0f), J, 1.5f);
  court.ballEvent->P1State = ActionState::dump;
  a->Selected = true;
  a->MoveToSetterAttack(J);
  EXPECT_NEAR(a->Life(), 100.0f - 40.0f * 0.25f, 1e-4f) << "charged as an attack";
  int facing = 0;
  float top = 0.0f;
  for (int i = 0; i < 120; ++i) {
    court.world.Frame(bodytest::kFrame);
    top = std::max(top, a->transform()->position().y);
    // The largest value seen is kept, because the parameter may be back at 0 before the loop ends.
    facing = std::max(facing, court.Param(a, "SetterAttack"));
  }
  EXPECT_EQ(facing, 3) << "the ball comes from the setter's +x side";
  EXPECT_LT(top, 3.01f) << "no jump";
}

TEST_F(ActionBaseActionsTest, QuickSpikeWaitsBehindTheNetUntilLateInTheFlight) {
  game::ActionBase* a = court.MakePlayer(0, true, 4, glm::vec3(0.0f, 3.0f, -30.0f));
  const glm::vec3 J(0.0f, 28.0f, -4.0f);
  court.Launch(glm::vec3(10.0f, 10.0f, -40.0f), J, 1.0f);
  court.ballEvent->P1State = ActionState::attack;
  a->Selected = true;
  a->MoveToQuickSpike(J);
  EXPECT_TRUE(a->IsQuickSpike);
  court.Seconds(0.3f);  // past the computer's reaction
  // The aim is at z -4, and ten units further from the net on this side is -14.
  EXPECT_EQ(a->startJumpPos.z, -14.0f) << "ten units back from the aim";
  // The flight lasts 1 s, so about 0.3 of it has passed here and the loop watches the rest up to
  // 0.85. The checks come after each frame, so they also cover the frame that reaches 0.85.
  while (court.ballEvent->progress < 0.85f) {
    court.world.Frame(bodytest::kFrame);
    EXPECT_EQ(court.Param(a, "JumpAttack"), 0) << "no swing before the ball is nearly there";
    EXPECT_LT(a->transform()->position().y, 3.01f);
  }
  float top = 0.0f;
  // 40 frames are about 0.67 s, enough to take in the jump around the ball's arrival.
  for (int i = 0; i < 40; ++i) {
    court.world.Frame(bodytest::kFrame);
    top = std::max(top, a->transform()->position().y);
  }
  EXPECT_GT(top, 5.0f) << "then up";
}

TEST_F(ActionBaseActionsTest, DecoyJumpsOnlyFarFromTheAttack) {
  game::ActionBase* far = court.MakePlayer(0, true, 3, glm::vec3(-20.0f, 3.0f, -10.0f));
  game::ActionBase* near = court.MakePlayer(0, true, 5, glm::vec3(6.0f, 3.0f, -10.0f));
  game::ActionBase* back = court.MakePlayer(0, true, 1, glm::vec3(-30.0f, 3.0f, -60.0f));
  game::ActionBase* other = court.MakePlayer(0, false, 3, glm::vec3(-20.0f, 3.0f, 10.0f));
  court.ballEvent->P1State = ActionState::attack;
  // Distance is measured over the ground. One body is about 20.4 units from this point and jumps;
  // the other is 6 aside and 4 behind, about 7.2, and stays. With the height of 30 counted, both
  // would be far away.
  court.ballEvent->EndPoint = glm::vec3(0.0f, 30.0f, -6.0f);
  court.ballEvent->AttackEvent.Raise(true);
  EXPECT_TRUE(far->Selected);
  EXPECT_FALSE(near->Selected) << "within 8 units of the attack";
  // A body deep in its own half makes no decoy, though it is far from the attack.
  EXPECT_FALSE(back->Selected);
  EXPECT_FALSE(other->Selected);
  // The decoy jumps where it stands, aiming 14 above its standing height of 3.
  EXPECT_EQ(far->jumpPos, glm::vec3(-20.0f, 17.0f, -10.0f));
  EXPECT_NEAR(far->Life(), 100.0f, 1e-4f) << "a decoy costs nothing";
}

// --- Block ------------------------------------------------------------------

struct BlockCase {
  game::RolePos role;
  // Given to the player record as its power, so the blocker's other powers have this value too.
  int blockPower;
  // Written to the rally record as the power of the ball that arrives.
  int attackPower;
  bool holds;
};

// GoogleTest finds this through the type of its argument, so it has to stay in the same namespace
// as BlockCase. Without it a failed case would be shown as raw bytes.
void PrintTo(const BlockCase& c, std::ostream* os) {
  *os << game::EnumName(c.role) << " blocking at " << c.blockPower << " an attack of " << c.attackPower;
}

// Case names must differ within a suite and may hold only letters, digits and underscores. The
// role, both powers and the outcome give endings such as Block60_Attack61_Beaten.
std::string BlockCaseName(const ::testing::TestParamInfo<BlockCase>& p) {
  const BlockCase& c = p.param;
  return std::string(game::EnumName(c.role)) + "_Block" + std::to_string(c.blockPower) + "_Attack" +
         std::to_string(c.attackPower) + (c.holds ? "_Holds" : "_Beaten");
}

// Has no set-up of its own: the player record depends on the case, so the test body builds the
// court.
class ActionBaseBlockTest : public ::testing::TestWithParam<BlockCase> {};

TEST_P(ActionBaseBlockTest, BlockOutcomeIsReported) {
  const BlockCase c = GetParam();
  Court court;
  court.MakeBall(glm::vec3(0.0f, 28.0f, -2.0f));
  court.AddPlayer(c.blockPower, c.role);
  game::ActionBase* blocker = court.MakePlayer(0, true, 4, glm::vec3(0.0f, 3.0f, -5.0f));
  engine::GameObject::Create("TimeScaleManager")->AddComponent<game::TimeScaleManager>();
  court.Seconds(0.5f);  // the cool-down from activation is over
  // Set by hand, so the contact counts as a block without a jump having to be played first.
  blocker->Isblocking = true;
  court.ballEvent->indiPower = c.attackPower;
  court.ballEvent->duration = 0.8f;
  // Both counts start above zero, or their reset by the block would not show.
  court.ballEvent->P1_touchTime = 2;
  court.ballEvent->P2_touchTime = 3;
  int heldEvents = 0;
  bool heldSide = false;
  auto sub = court.ballEvent->BlockSuccessEvent.Subscribe([&](bool p1) {
    ++heldEvents;
    heldSide = p1;
  });

  engine::Collision contact;
  contact.gameObject = court.ballBody->gameObject();
  blocker->OnCollisionEnter(contact);
  // Both sides are true or false together: time slows for a beaten block and must keep its normal
  // pace for one that holds.
  EXPECT_EQ(engine::Time::timeScale < 1.0f, !c.holds) << "a beaten block is shown in slow motion";

  const game::BallEvent& be = *court.ballEvent;
  EXPECT_EQ(be.P1_touchTime, 0);
  EXPECT_EQ(be.P2_touchTime, 0);
  EXPECT_TRUE(be.P1LastTouched);
  EXPECT_EQ(heldEvents, c.holds ? 1 : 0);
  if (c.holds) {
    EXPECT_TRUE(heldSide);
    EXPECT_TRUE(be.JustBlocked);
    EXPECT_GT(be.EndPoint.z, 0.0f) << "back into the attackers' half";
    // For a block of 60 this is 0.8 * 1.2 + 0.4 = 1.36 s, and for the middle's 40 it is 1.56 s. A
    // weaker block sends the ball back more slowly, up to the limit of 2.3 s.
    EXPECT_NEAR(be.duration, std::min(0.8f * 1.2f + (100 - c.blockPower) * 0.01f, 2.3f), 1e-5f);
    EXPECT_FALSE(be.P1Turn);
  } else {
    EXPECT_FALSE(be.JustBlocked);
    EXPECT_LT(be.EndPoint.z, 0.0f) << "off the hands into the blocker's own half";
    // Here a block of 60 gives 0.4 + 0.8 * 1.5 = 1.6 s and one of 10 gives 2.1 s, longer than a
    // held block of the same power.
    EXPECT_NEAR(be.duration, std::min((100 - c.blockPower) * 0.01f + 0.8f * 1.5f, 2.3f), 1e-5f);
    EXPECT_TRUE(be.P1Turn);
  }
  // The rebound lands neither right under the net nor beyond 75, whichever half it goes to.
  EXPECT_GE(std::abs(be.EndPoint.z), 9.0f);
  EXPECT_LE(std::abs(be.EndPoint.z), 75.0f);
  EXPECT_EQ(be.EndPoint.y, 3.0f);
  EXPECT_EQ(be.progress, 0.01f);
  // The flight is worked out again from its start and first velocity, so the three stored values
  // must belong together; changing the aim or the duration alone would miss.
  const glm::vec3 landing = game::Motion::GetPoint(be.StartPoint, be.initialVelocity, be.duration);
  EXPECT_NEAR(glm::distance(landing, be.EndPoint), 0.0f, 1e-3f) << "the rebound flies to its aim";

  // A second contact inside two seconds is not another block.
  blocker->OnCollisionEnter(contact);
  // No frame runs between the two contacts, so the second falls in the same instant and the count
  // stays as it was.
  EXPECT_EQ(heldEvents, c.holds ? 1 : 0);
}

// The cases at 60 against 60 and 61 lie on either side of the limit, so a change from "at least"
// to "more than" shows at once.
INSTANTIATE_TEST_SUITE_P(Outcomes, ActionBaseBlockTest,
                         ::testing::Values(BlockCase{game::RolePos::M, 40, 95,
                                                     true},  // a middle always holds
                                           BlockCase{game::RolePos::H, 60, 50, true},
                                           BlockCase{game::RolePos::H, 60, 60, true},   // equal holds
                                           BlockCase{game::RolePos::H, 60, 61, false},  // stronger beats it
                                           BlockCase{game::RolePos::S, 10, 95, false}),
                         BlockCaseName);

// The rule by itself, without a court: a middle holds even with 0 against 100, and the other roles
// hold when their power is at least the attack's.
TEST(ActionBaseBlockRule, HoldsTable) {
  EXPECT_TRUE(game::ActionBase::BlockHolds(game::RolePos::M, 0, 100));
  EXPECT_TRUE(game::ActionBase::BlockHolds(game::RolePos::H, 70, 70));
  EXPECT_FALSE(game::ActionBase::BlockHolds(game::RolePos::R, 70, 71));
  EXPECT_FALSE(game::ActionBase::BlockHolds(game::RolePos::L, 0, 1));
}

TEST_F(ActionBaseActionsTest, UnplannedContactIsAReflexPassAndNoBlock) {
  game::ActionBase* a = court.MakePlayer(0, true, 2, glm::vec3(-30.0f, 3.0f, -60.0f));
  // The other side's attack is in the air.
  court.ballEvent->JustAttacked = true;
  // Cleared first, so that a true value below could only come from this contact.
  court.ballEvent->JustBlocked = false;
  // The body was given no action and is not selected, which is what makes this contact a reflex.
  a->OnCollisionEnter(BallContact());
  EXPECT_EQ(court.Param(a, "AutoBump"), 1);
  EXPECT_FALSE(a->ballTouching) << "not acting, so not its touch";
  EXPECT_FALSE(court.ballEvent->JustBlocked) << "a contact that is no block is not credited as one";
  EXPECT_TRUE(court.ballEvent->JustAttacked) << "the touch rules judge the contact, not the body";
  // The record still learns who was hit last: 2 is the court index given above.
  EXPECT_EQ(court.ballEvent->P1_lastTouch_Num, 2);
  // The reflex pose is over within 15 frames, so it cannot hang on into the next action.
  court.Seconds(0.25f);
  EXPECT_EQ(court.Param(a, "AutoBump"), 0);
}

// --- Celebration ------------------------------------------------------------

TEST_F(ActionBaseActionsTest, ScorersGatherAndTheNextRallyEndsIt) {
  game::ActionBase* a = court.MakePlayer(0, true, 2, glm::vec3(-30.0f, 3.0f, -70.0f));
  game::ActionBase* loser = court.MakePlayer(0, false, 2, glm::vec3(30.0f, 3.0f, 70.0f));
  court.ballEvent->ballgrounded = true;
  court.ballEvent->P1GetScoreEvent.Raise();
  EXPECT_FALSE(loser->IsCelebrating);
  court.Seconds(5.0f);
  EXPECT_TRUE(a->IsCelebrating);
  // The gathering place is the middle of the side's own half. The body starts about 39 units away
  // and has 5 s to come within 5 units of it.
  EXPECT_LE(glm::distance(a->transform()->position(), glm::vec3(0.0f, 3.0f, -45.0f)), 5.0f + 1e-3f);
  const int pose = court.Param(a, "celebrate");
  EXPECT_TRUE(pose == 1 || pose == 2) << pose;
  EXPECT_FALSE(a->Selected);
  EXPECT_FALSE(loser->IsCelebrating);

  // Starting a rally has to clear both the flag and the pose, or the body would still be
  // celebrating when play begins.
  game::BallEvent::GameStartEvent.Raise();
  EXPECT_FALSE(a->IsCelebrating);
  EXPECT_EQ(court.Param(a, "celebrate"), 0);
}

TEST_F(ActionBaseActionsTest, WinnersHopWhileCelebrating) {
  // About 2.2 units from the gathering place, so already inside its 5 units and with no long run
  // before the hops.
  game::ActionBase* a = court.MakePlayer(0, true, 2, glm::vec3(-2.0f, 3.0f, -46.0f));
  court.ballEvent->ballgrounded = true;
  // The win only marks the side's bodies for hopping; the score raised after it starts the
  // celebration itself.
  court.ballEvent->WinEvent.Raise(true);
  EXPECT_TRUE(a->IsCelebrate_Jump);
  court.ballEvent->P1GetScoreEvent.Raise();
  float top = 0.0f;
  for (int i = 0; i < 180; ++i) {
    court.world.Frame(bodytest::kFrame);
    // The top is kept over 3 s, because a single look could fall between two hops.
    top = std::max(top, a->transform()->position().y);
  }
  EXPECT_GT(top, 3.5f) << "hops";
  // A win for the other side takes the mark away again.
  court.ballEvent->WinEvent.Raise(false);
  EXPECT_FALSE(a->IsCelebrate_Jump);
}

}  // namespace
