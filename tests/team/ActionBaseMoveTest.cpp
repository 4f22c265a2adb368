// The player body's continuous behaviour: walking back, following the ball
// along the net, directed moves, the safety net, colliders and the reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "team/BodyTestKit.h"
#include "team/Yaw.h"

namespace {

using bodytest::Court;
using game::ActionState;
using game::WrapAngle;
using game::YawOf;

// Runs frames and counts the physics steps they held.
int StepFrames(Court& court, int frames) {
  int steps = 0;
  for (int i = 0; i < frames; ++i) {
    // The count covers only the frame just run, so it is added up after each one. Distances worked
    // out from steps then stay exact even if a frame does not hold exactly one physics step.
    court.world.Frame(bodytest::kFrame);
    steps += court.world.fixedStepsLastFrame();
  }
  return steps;
}

// GoogleTest builds a new fixture for each test, so no court state carries over from one to the
// next. Side 1 stands at negative z and side 2 at positive z, which puts the ball of SetUp high
// over side 2. The one player added here is index 0, the first argument of MakePlayer; a test that
// wants a second one adds it itself.
class ActionBaseMoveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    court.MakeBall(glm::vec3(0.0f, 30.0f, 20.0f));
    court.AddPlayer(60);
  }
  Court court;
};

TEST_F(ActionBaseMoveTest, WalksBackToItsPlaceAtNormalSpeedTimesWeakness) {
  struct Row {
    float weakness;
  };
  for (const Row r : {Row{1.0f}, Row{0.6f}}) {
    // Each row makes its own body and destroys it at the end, so the slower row also starts from x
    // 0 and not from where the first row stopped.
    game::ActionBase* a = court.MakePlayer(0, true, 1, glm::vec3(0.0f, 3.0f, -40.0f));
    court.ballEvent->P1State = ActionState::defend;
    a->CurrentPos = glm::vec3(60.0f, 3.0f, -40.0f);
    a->weakness = r.weakness;
    const int steps = StepFrames(court, 30);
    // Guards the distance check below, which would mean little if hardly any physics steps had
    // run.
    ASSERT_GT(steps, 20);
    // The walk advances per physics step, so the distance is steps times step length times speed,
    // scaled by weakness. At 0.6 the body covers 60 percent of the full-strength distance. The
    // formula holds only while the body is still under way, so the place to reach is 60 units off
    // and the run is short.
    const float expected =
        static_cast<float>(steps) * a->NormalSpeed * engine::Time::fixedDeltaTime * r.weakness;
    EXPECT_NEAR(a->transform()->position().x, expected, 1e-3f) << "weakness " << r.weakness;
    EXPECT_NEAR(a->transform()->position().z, -40.0f, 1e-4f);
    // It stops on its place.
    court.Seconds(3.0f);
    EXPECT_NEAR(glm::distance(a->transform()->position(), a->CurrentPos), 0.0f, 1e-4f);
    engine::GameObject::Destroy(a->gameObject());
    court.Frames(1);
  }
}

TEST_F(ActionBaseMoveTest, WalkingFloatsFollowOnlyAPosedBody) {
  game::ActionBase* a = court.MakePlayer(0, true, 1, glm::vec3(0.0f, 3.0f, -40.0f));
  court.ballEvent->P1State = ActionState::defend;
  a->CurrentPos = glm::vec3(60.0f, 3.0f, -40.0f);
  engine::Animator& animator = *a->animator;
  const auto walk = [&] {
    // The key "honizontal" must be spelled exactly as the body writes it, or the lookup would miss
    // the float. Absolute values are summed so that opposite signs on the two axes cannot cancel
    // to zero.
    return std::abs(animator.GetFloat("honizontal")) + std::abs(animator.GetFloat("vertical"));
  };
  StepFrames(court, 10);
  EXPECT_GT(a->MovingDistance, 0.1f) << "the body walks, and knows it";
  EXPECT_EQ(walk(), 0.0f) << "no pose reads the walking floats";
  // The body is still on its way to x 60 here, so the only thing that changes between the two
  // readings is the pose.
  animator.SetPosed(true);
  StepFrames(court, 10);
  EXPECT_GT(walk(), 0.1f) << "posed, the walk shows";
}

TEST_F(ActionBaseMoveTest, ReceivingSideStepsAsideFromTheBallsAim) {
  game::ActionBase* a = court.MakePlayer(0, true, 1, glm::vec3(0.0f, 3.0f, -40.0f));
  court.ballEvent->P1State = ActionState::bump;
  a->CurrentPos = glm::vec3(0.0f, 3.0f, -40.0f);
  // From the place (0, -40) the aim is 3 off in x and 4 in z, which makes the distance 5. The aim
  // lies towards positive x, so the step of 7 goes to negative x.
  court.ballEvent->EndPoint = glm::vec3(3.0f, 3.0f, -44.0f);  // 5 away: step aside, away from it
  EXPECT_EQ(a->ShiftMove_Defend_Pos(a->CurrentPos), -7.0f);
  // The call above only returns the shift. Running frames shows that the ordinary walk adds it to
  // the place, taking the body from x 0 to -7.
  court.Seconds(1.0f);
  EXPECT_NEAR(a->transform()->position().x, -7.0f, 1e-4f);
  EXPECT_FALSE(a->powerCanvas->activeSelf()) << "no power display while receiving";
  // About 30.3 units from the place, since 30 in x and 4 in z are apart, so the body may keep its
  // place.
  court.ballEvent->EndPoint = glm::vec3(-30.0f, 3.0f, -44.0f);  // far: no shift
  EXPECT_EQ(a->ShiftMove_Defend_Pos(a->CurrentPos), 0.0f);
}

TEST_F(ActionBaseMoveTest, ThreeBlockersFollowTheBallAlongTheNet) {
  court.ballEvent->P1State = ActionState::defend;
  court.ballEvent->P1_Is3_Blockers = true;
  // The middle blocker takes the clamped x of 38 and the wings stand 10 to either side of it, at
  // 28 and 48. Without the clamp the three would end at 40, 50 and 60.
  court.ballpos()->SetPosition(glm::vec3(50.0f, 30.0f, 20.0f));  // clamped to 38
  game::ActionBase* left = court.MakePlayer(0, true, 3, glm::vec3(-30.0f, 3.0f, -10.0f));
  game::ActionBase* middle = court.MakePlayer(0, true, 4, glm::vec3(0.0f, 3.0f, -10.0f));
  game::ActionBase* right = court.MakePlayer(0, true, 5, glm::vec3(30.0f, 3.0f, -10.0f));
  court.Seconds(4.0f);
  EXPECT_NEAR(left->transform()->position().x, 28.0f, 1e-3f);
  EXPECT_NEAR(middle->transform()->position().x, 38.0f, 1e-3f);
  EXPECT_NEAR(right->transform()->position().x, 48.0f, 1e-3f);
  // All three started at z -10, so this shows that they also close up to the net and do not merely
  // slide sideways.
  for (auto* a : {left, middle, right}) EXPECT_NEAR(a->transform()->position().z, -4.5f, 1e-3f);
}

TEST_F(ActionBaseMoveTest, TwoBlockersKeepTheirWingOrGoHome) {
  court.ballEvent->P1State = ActionState::defend;
  // An x of 20 lies inside the clamp, so the middle goes to exactly 20 and the right wing stands 7
  // further out at 27, closer than the 10 used with three blockers.
  court.ballpos()->SetPosition(glm::vec3(20.0f, 30.0f, 20.0f));
  game::ActionBase* left = court.MakePlayer(0, true, 3, glm::vec3(-30.0f, 3.0f, -12.0f));
  game::ActionBase* middle = court.MakePlayer(0, true, 4, glm::vec3(0.0f, 3.0f, -12.0f));
  game::ActionBase* right = court.MakePlayer(0, true, 5, glm::vec3(30.0f, 3.0f, -12.0f));
  court.Seconds(4.0f);
  // The ball is on the right: the left wing stays home.
  EXPECT_NEAR(glm::distance(left->transform()->position(), left->CurrentPos), 0.0f, 1e-3f);
  EXPECT_NEAR(middle->transform()->position().x, 20.0f, 1e-3f);
  EXPECT_NEAR(right->transform()->position().x, 27.0f, 1e-3f);
  EXPECT_NEAR(right->transform()->position().z, -4.5f, 1e-3f);
  // Side 2 plays at +4.5.
  court.ballEvent->P2State = ActionState::defend;
  // Each side reads its own state, so P2State has to be set as well. P1State alone would leave
  // this player without a reason to go to the net.
  game::ActionBase* p2 = court.MakePlayer(0, false, 4, glm::vec3(0.0f, 3.0f, 12.0f));
  court.Seconds(4.0f);
  EXPECT_NEAR(p2->transform()->position().z, 4.5f, 1e-3f);
}

TEST_F(ActionBaseMoveTest, DirectedMoveAtItsOwnSpeedOnlyWhileSelected) {
  game::ActionBase* a = court.MakePlayer(0, true, 1, glm::vec3(0.0f, 3.0f, -40.0f));
  // Home is set to where the body stands, so a pull towards home would act against the directed
  // move and show up in the distance.
  a->CurrentPos = a->transform()->position();
  a->weakness = 0.5f;  // not applied to a directed move
  a->Selected = true;
  // The target is 40 units away and must not be reached within the 30 frames, because the expected
  // value below is plain speed times time.
  a->MoveToPos(glm::vec3(0.0f, 3.0f, -80.0f), 30.0f);
  court.Frames(30);
  // Time is counted in frames here, not in physics steps as for the walk back. If weakness were
  // applied, the body would cover only half of this distance.
  EXPECT_NEAR(a->transform()->position().z, -40.0f - 30.0f * 30.0f * bodytest::kFrame, 1e-3f);
  a->Selected = false;
  const float z = a->transform()->position().z;
  // With Selected off, the body would otherwise walk back to its place at z -40 and hide whether
  // the directed move had really stopped.
  court.ballEvent->ballgrounded = true;  // and nothing else moves it
  court.Frames(10);
  EXPECT_EQ(a->transform()->position().z, z);
}

TEST_F(ActionBaseMoveTest, SafetyNetPutsAStrayBodyBackInTheBox) {
  game::ActionBase* a = court.MakePlayer(0, true, 1, glm::vec3(0.0f, 3.0f, -40.0f));
  a->Selected = true;
  // All three axes are outside the box at once: x 150 comes back to 100, y 30 to at most 20 and z
  // -200 to -160.
  a->transform()->SetPosition(glm::vec3(150.0f, 30.0f, -200.0f));
  court.world.Frame(bodytest::kFrame);
  const glm::vec3 p = a->transform()->position();
  EXPECT_EQ(p.x, 100.0f);
  // Only an upper bound, because the body may already have begun to fall within the same frame.
  EXPECT_LE(p.y, 20.0f);
  EXPECT_EQ(p.z, -160.0f);
  EXPECT_FALSE(a->Selected) << "every action is dropped";
  court.Seconds(2.0f);
  EXPECT_NEAR(a->transform()->position().y, game::ActionBase::kStandY, 1e-4f)
      << "and it falls back to the floor";
  EXPECT_NEAR(a->shadow->transform().position().y, 0.0f, 1e-4f) << "the shadow stays on the floor";
}

TEST_F(ActionBaseMoveTest, HandColliderShapesByAction) {
  game::ActionBase* a = court.MakePlayer(0, true, 3, glm::vec3(0.0f, 3.0f, -10.0f));
  struct Row {
    int hash;
    float aimY;
    glm::vec3 center;
    glm::vec3 size;
  };
  // The shapes are set one after another with no reset in between, so each call has to overwrite
  // both center and size. The two tossing rows differ only in the height of the aim: at 30 the box
  // is 9 high, at 26 only 6, with the same center.
  for (const Row& r : {Row{a->hashServingPara, 30.0f, {0, 14, -2}, {5, 10, 4}},
                       Row{a->hashJumpAttackPara, 30.0f, {0, 14, -2}, {5, 10, 4}},
                       Row{a->hashBlockingPara, 30.0f, {0, 14, -1.3f}, {4.5f, 12, 1}},
                       Row{a->hashTossingPara, 30.0f, {0, 13, -1}, {5, 9, 4}},
                       Row{a->hashTossingPara, 26.0f, {0, 13, -1}, {5, 6, 4}}}) {
    // The aim has to be in place before BlockhandOn, which picks the tossing height from it at the
    // moment of the call.
    court.ballEvent->EndPoint = glm::vec3(0.0f, r.aimY, -5.0f);
    a->BlockhandOn(r.hash);
    EXPECT_EQ(a->blockhandCol->center(), r.center);
    EXPECT_EQ(a->blockhandCol->size(), r.size);
    EXPECT_TRUE(a->blockhandCol->enabled());
    for (auto& t : a->CloseTargets) EXPECT_FALSE(t->activeSelf());
    EXPECT_FALSE(a->powerCanvas->activeSelf());
  }
  // The way back: the hand collider goes off and body entry 0 returns at full scale. ActionDisable
  // also brings entry 0 back, but flattened.
  a->BodyColOn(true);
  EXPECT_FALSE(a->blockhandCol->enabled());
  EXPECT_TRUE(a->CloseTargets[0]->activeSelf());
  EXPECT_EQ(a->CloseTargets[0]->transform().localScale(), glm::vec3(1.0f));
}

TEST_F(ActionBaseMoveTest, DiveCollidersComeOnAfterAFifthOfASecond) {
  game::ActionBase* a = court.MakePlayer(0, true, 1, glm::vec3(0.0f, 3.0f, -40.0f));
  struct Row {
    int mode;
    // Indices into CloseTargets that must be on once the delay is over; every other entry must be
    // off. Modes 1 and 4 share entry 1, and mode 5 keeps body entry 0 next to entry 5.
    std::vector<std::size_t> on;
  };
  for (const Row& r : {Row{1, {1}}, Row{2, {2}}, Row{3, {3}}, Row{4, {1}}, Row{5, {0, 5}}}) {
    // Puts body entry 0 back on after the previous row, which the check before the delay relies
    // on.
    a->ActionDisable();
    a->StartCoroutine(a->DiveColOn(r.mode));
    // The two waits bracket the delay of 0.2 seconds: 0.15 is still before it, and 0.15 plus 0.1
    // makes 0.25, just past it.
    court.Seconds(0.15f);
    EXPECT_TRUE(a->CloseTargets[0]->activeSelf()) << "not yet, mode " << r.mode;
    court.Seconds(0.1f);
    for (std::size_t i = 0; i < a->CloseTargets.size(); ++i) {
      const bool expected = std::find(r.on.begin(), r.on.end(), i) != r.on.end();
      EXPECT_EQ(a->CloseTargets[i]->activeSelf(), expected) << "mode " << r.mode << " entry " << i;
    }
    EXPECT_FALSE(a->shadow->activeSelf());
  }
}

TEST_F(ActionBaseMoveTest, ActionDisableResetsEveryActionState) {
  game::ActionBase* a = court.MakePlayer(0, true, 3, glm::vec3(0.0f, 3.0f, -10.0f));
  const char* params[] = {"celebrate",   "serving",        "SlidingDig", "AutoBump",     "JumpAttack",
                          "tossing",     "digging",        "blocking",   "SetterAttack", "FakeAttack",
                          "JumpLanding", "NationalAnthem", "idlefront",  "idletired"};
  // Any value but zero would do. Each parameter must start away from its reset value, or the zero
  // checks below would pass without a reset.
  for (const char* p : params) a->animator->SetInteger(p, 3);
  a->IsQuickSpike = a->lookAtBall = a->IsDiving = a->Isblocking = a->ballTouching = a->Selected = a->MoveNow =
      true;
  // Turns the hand collider on and the close targets and power display off, so that ActionDisable
  // has all of them to put back.
  a->BlockhandOn(a->hashBlockingPara);
  a->rb->SetUseGravity(false);
  a->ActionDisable();
  for (const char* p : params) EXPECT_EQ(a->animator->GetInteger(p), 0) << p;
  EXPECT_FALSE(a->IsQuickSpike || a->lookAtBall || a->IsDiving || a->Isblocking || a->ballTouching ||
               a->Selected || a->MoveNow);
  EXPECT_TRUE(a->powerCanvas->activeSelf());
  EXPECT_FALSE(a->blockhandCol->enabled());
  EXPECT_TRUE(a->CloseTargets[0]->activeSelf());
  EXPECT_EQ(a->CloseTargets[0]->transform().localScale().y, 0.0f) << "the body collider lies flat";
  for (std::size_t i = 1; i < a->CloseTargets.size(); ++i) EXPECT_FALSE(a->CloseTargets[i]->activeSelf());
  EXPECT_TRUE(a->rb->useGravity());
}

TEST_F(ActionBaseMoveTest, CollidersCarryTheSideTag) {
  game::ActionBase* p1 = court.MakePlayer(0, true, 1, glm::vec3(0.0f, 3.0f, -40.0f));
  game::ActionBase* p2 = court.MakePlayer(0, false, 1, glm::vec3(0.0f, 3.0f, 40.0f));
  // The tag comes from the side given to MakePlayer and has to be on every collider of the body,
  // the hand collider included, since the tag is what tells the two sides' colliders apart.
  for (auto& t : p1->CloseTargets) EXPECT_EQ(t->tag(), "P1");
  for (auto& t : p2->CloseTargets) EXPECT_EQ(t->tag(), "P2");
  EXPECT_EQ(p1->blockhandCol->gameObject()->tag(), "P1");
  EXPECT_EQ(p2->blockhandCol->gameObject()->tag(), "P2");
}

}  // namespace

namespace {

TEST_F(ActionBaseMoveTest, LiningUpPlaysTheAnthemWithoutThePowerDisplay) {
  game::ActionBase* a = court.MakePlayer(0, true, 1, glm::vec3(0.0f, 3.0f, -20.0f));
  a->IsLiningUp = true;
  court.Frames(3);
  // Which of the two anthem poses comes up is drawn, so either is accepted here. The value is kept
  // and compared after 30 more frames, where a draw repeated per frame would very likely show.
  const int anthem = court.Param(a, "NationalAnthem");
  EXPECT_TRUE(anthem == 1 || anthem == 2) << anthem;
  EXPECT_FALSE(a->powerCanvas->activeSelf());
  EXPECT_FALSE(a->lookAtBall);
  court.Frames(30);
  EXPECT_EQ(court.Param(a, "NationalAnthem"), anthem) << "drawn once, then kept";
  EXPECT_NEAR(glm::distance(a->transform()->position(), glm::vec3(0.0f, 3.0f, -20.0f)), 0.0f, 1e-4f)
      << "a lined-up player stands still";
}

TEST_F(ActionBaseMoveTest, SwitchingOffStopsEverythingAndUnsubscribes) {
  game::ActionBase* a = court.MakePlayer(0, true, 0, glm::vec3(0.0f, 3.0f, -90.0f));
  // GameStartEvent is reached through the class and not through this court's ball event, so a
  // listener left behind could outlive its body. That is why switching off has to remove it.
  game::BallEvent::GameStartEvent.Raise();
  court.ballEvent->StartServeEventCaller(true, 2);
  ASSERT_EQ(court.world.coroutines().CountFor(a), 1) << "the serve is under way";
  a->gameObject()->SetActive(false);
  EXPECT_EQ(court.world.coroutines().CountFor(a), 0);
  EXPECT_FALSE(a->Selected);
  EXPECT_FALSE(a->IsLiningUp);
  EXPECT_FALSE(a->powerCanvas->activeInHierarchy());
  EXPECT_TRUE(court.ballEvent->StartServeEvent.Empty()) << "no one listens to the serve any more";
  // Cleared by hand so that the next raise would visibly set it again if the body were still
  // listening.
  a->HoldingBall = false;
  game::BallEvent::GameStartEvent.Raise();
  EXPECT_FALSE(a->HoldingBall) << "nor to the rally start";
}

// The walk is measured again only for a body moved since the last step; a
// move from outside, a tilt, a move of the measured point itself and a
// lastPos set from outside (as the serve does) must each be seen, and give
// what measuring afresh gives.
TEST_F(ActionBaseMoveTest, WalkMeasureSeesEveryMoveFromOutside) {
  game::ActionBase* a = court.MakePlayer(0, true, 1, glm::vec3(0.0f, 3.0f, -40.0f));
  engine::Transform& mark = a->bodyPos->transform();
  // Compares bits, not values, so even a negative zero in place of a zero counts as a difference.
  // The shortcut has to give exactly what a fresh measurement gives.
  const auto same = [](const glm::vec3& x, const glm::vec3& y) {
    return std::memcmp(&x, &y, sizeof(x)) == 0;
  };
  // The first call brings lastPos up to the measured point, whatever it held before. Only the
  // second is sure to see a body that has not moved.
  a->CalSpeedVelocity();
  a->CalSpeedVelocity();
  EXPECT_EQ(a->speedvelocity, glm::vec3(0.0f));
  struct Row {
    const char* name;
    void (*apply)(game::ActionBase&);
  };
  // The rows build on one another: the body stays moved and tilted for the later ones. In the
  // first row the walk is (1.5, 0, -0.25), about 1.52 long, so MovingDistance comes to about 3.04.
  const Row rows[] = {
      {"moved",
       [](game::ActionBase& p) {
         p.transform()->SetPosition(p.transform()->position() + glm::vec3(1.5f, 0.0f, -0.25f));
       }},
      {"tilted",
       [](game::ActionBase& p) {
         p.transform()->SetRotation(glm::angleAxis(0.3f, glm::vec3(1.0f, 0.0f, 0.0f)));
       }},
      {"point moved",
       [](game::ActionBase& p) { p.bodyPos->transform().SetLocalPosition(glm::vec3(0.0f, 9.0f, 0.5f)); }},
      {"lastPos set", [](game::ActionBase& p) { p.lastPos = p.transform()->position(); }},
  };
  for (const Row& r : rows) {
    const glm::vec3 was = mark.position();
    r.apply(*a);
    // A walk is measured from lastPos. For the moves that is where the point stood before; in the
    // last row nothing moves and lastPos itself was changed, so the start has to be read after the
    // change.
    const glm::vec3 from = std::string(r.name) == "lastPos set" ? a->lastPos : was;
    a->CalSpeedVelocity();
    const glm::vec3 walked = mark.position() - from;
    EXPECT_TRUE(same(a->speedvelocity, walked)) << r.name;
    EXPECT_EQ(a->MovingDistance, 2.0f * glm::length(walked)) << r.name;
    EXPECT_TRUE(same(a->lastPos, mark.position())) << r.name;
    // Unmoved since: nothing walked, and the last walk's length stays.
    const float distance = a->MovingDistance;
    // A second call with nothing changed clears the velocity but leaves MovingDistance alone, so a
    // reader of that length must not take it as proof of movement in the latest step.
    a->CalSpeedVelocity();
    EXPECT_EQ(a->speedvelocity, glm::vec3(0.0f)) << r.name;
    EXPECT_EQ(a->MovingDistance, distance) << r.name;
  }
}

// A body turned to a yaw faces that yaw, read back from its rotation, to
// within the error the facing shortcut allows for, all the way round.
TEST_F(ActionBaseMoveTest, ARotationReadsBackItsYawWithinTheAllowedError) {
  engine::Transform& t = engine::GameObject::Create("Body")->transform();
  const int samples = 200000;
  double worst = 0.0;
  for (int i = 0; i <= samples; ++i) {
    // Runs from minus pi to plus pi with both ends included, in steps of about 3.1e-5 radians.
    const float yaw = -glm::pi<float>() + glm::two_pi<float>() * static_cast<float>(i) / samples;
    t.SetRotation(glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
    const double read = YawOf(t.rotation() * glm::vec3(0.0f, 0.0f, 1.0f));
    double off = std::fmod(std::abs(read - static_cast<double>(yaw)), 2.0 * glm::pi<double>());
    // Takes the shorter way round the circle. A yaw of minus pi read back as plus pi differs by a
    // full turn, which must count as no error and not as 6.28.
    off = std::min(off, 2.0 * glm::pi<double>() - off);
    worst = std::max(worst, off);
  }
  // The facing shortcut relies on this bound in place of reading the yaw back. A change to YawOf,
  // to the way rotations are built or to the constant has to keep it true.
  EXPECT_LT(worst, game::ActionBase::kFacingError);
}

// Facing the ball just after facing it: the shortcut for a body still as it
// was set must give the very rotation the full test gives, on either side of
// the allowed 1e-5 and across the half turn.
TEST_F(ActionBaseMoveTest, FacingJustSetGivesThePlainAnswer) {
  const glm::vec3 at(-20.0f, 3.0f, -40.0f);
  game::ActionBase* a = court.MakePlayer(0, true, 1, at);
  court.Frames(1);
  const auto ballAt = [&](float yaw) {
    // Yaw 0 points along positive z, hence sine for x and cosine for z. The height of 27 does not
    // affect the yaw, and the distance of 400 lets the float positions resolve angle steps far
    // smaller than 1e-5.
    return at + glm::vec3(400.0f * std::sin(yaw), 27.0f, 400.0f * std::cos(yaw));
  };
  const float offsets[] = {0.0f,     1e-6f,   3.9e-6f,  4e-6f,   6e-6f,     9.9e-6f, 1e-5f,
                           1.01e-5f, 1.5e-5f, 2e-5f,    2.1e-5f, 1e-4f,     1e-3f,   0.3f,
                           -1e-6f,   -4e-6f,  -9.9e-6f, -1e-5f,  -1.01e-5f, -2e-5f,  -1e-3f};
  // The last two bases lie within 2e-6 of the half turn, so small offsets carry the ball across it
  // and the yaw jumps from near plus pi to near minus pi.
  const float bases[] = {0.0f, 0.7f, -2.0f, glm::pi<float>() - 2e-6f, -glm::pi<float>() + 1e-6f};
  int turned = 0;
  int kept = 0;
  for (const float base : bases) {
    for (const float off : offsets) {
      court.ballpos()->SetPosition(ballAt(base));
      a->BodyFacingtoBall();  // set by the body itself: the shortcut may apply next
      // Read after the first turn and not derived from the base, because that turn may itself have
      // kept a rotation already within the tolerance.
      const glm::quat before = a->transform()->rotation();
      court.ballpos()->SetPosition(ballAt(base + off));
      // The plain answer: the yaw read back from the rotation, against the
      // yaw of the direction to the ball.
      const float yaw = YawOf(court.ballpos()->position() - a->transform()->position());
      const float facing = YawOf(before * glm::vec3(0.0f, 0.0f, 1.0f));
      glm::quat expected = before;
      // WrapAngle keeps a step across the half turn small; without it the difference would be near
      // 6.28 and force a turn. The branch follows the computed yaws and not the nominal offset,
      // since rounding can tip the cases close to 1e-5 either way.
      if (!(std::abs(WrapAngle(yaw - facing)) < 1e-5f)) {
        expected = glm::normalize(glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
        ++turned;
      } else {
        ++kept;
      }
      a->BodyFacingtoBall();
      const glm::quat got = a->transform()->rotation();
      // Compared bit by bit, as a quaternion and its negative describe the same rotation and a
      // tolerance would hide a small drift.
      EXPECT_EQ(std::memcmp(&got, &expected, sizeof(glm::quat)), 0) << "base " << base << " offset " << off;
    }
  }
  // There are 105 cases, 5 bases by 21 offsets. Both outcomes must come up often enough, or the
  // comparison would cover only one branch.
  EXPECT_GT(turned, 10);
  EXPECT_GT(kept, 10);
}

// Turning remembers what it found for the rotation it found it for; a turn
// from outside in between must be seen, and the answer match a body that
// never turned before.
TEST_F(ActionBaseMoveTest, TurningSeesARotationSetFromOutside) {
  game::ActionBase* a = court.MakePlayer(0, true, 1, glm::vec3(-20.0f, 3.0f, -40.0f));
  court.AddPlayer(60);
  // Stands elsewhere on the court, which does not matter: the ball is placed anew relative to
  // whichever body turns, so both see the same direction.
  game::ActionBase* fresh = court.MakePlayer(1, true, 2, glm::vec3(20.0f, 3.0f, -40.0f));
  const glm::vec3 ahead(0.0f, 0.0f, 1.0f);
  // glm takes w first, so this is the identity rotation, facing positive z.
  const glm::quat facingAhead(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::quat sideways = glm::angleAxis(1.2f, glm::vec3(0.0f, 1.0f, 0.0f));
  struct Row {
    const char* name;
    void (*turn)(game::ActionBase&, const glm::vec3&);
  };
  const Row rows[] = {
      {"look", [](game::ActionBase& p, const glm::vec3& dir) { p.Lookforward(dir); }},
      {"face the ball", [](game::ActionBase& p, const glm::vec3&) { p.BodyFacingtoBall(); }},
  };
  court.Frames(1);
  // With the ball straight ahead of the one turning, facing it is facing ahead.
  const auto turn = [&](const Row& r, game::ActionBase& p) {
    court.ballpos()->SetPosition(p.transform()->position() + glm::vec3(0.0f, 27.0f, 400.0f));
    r.turn(p, ahead);
  };
  for (const Row& r : rows) {
    a->transform()->SetRotation(facingAhead);
    turn(r, *a);
    turn(r, *a);  // already facing: nothing to do, and remembered
    EXPECT_EQ(a->transform()->rotation(), facingAhead) << r.name;
    // Set straight on the transform, past the body's own turning methods. An answer remembered for
    // the earlier rotation would now wrongly say that nothing needs doing.
    a->transform()->SetRotation(sideways);
    fresh->transform()->SetRotation(sideways);
    turn(r, *a);
    turn(r, *fresh);
    const glm::quat turned = a->transform()->rotation();
    // Needed next to the comparison below, which would also pass if both bodies had simply stayed
    // sideways.
    EXPECT_NE(turned, sideways) << r.name;
    const glm::quat expected = fresh->transform()->rotation();
    EXPECT_EQ(std::memcmp(&turned, &expected, sizeof(glm::quat)), 0) << r.name;
  }
}

}  // namespace
