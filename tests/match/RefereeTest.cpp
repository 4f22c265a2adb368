/*
 * Checks how the ball's event component judges a rally: landings in, out or ace, balls passing
 * under the net, contacts that must be ignored, and blocks that hand the ball over. The tests set
 * the rally state by hand, call the collision or trigger handlers directly, and then look at three
 * results: the text on the referee board, the ordered list of recorded events, and the state left
 * behind. Take returns the recorded events and empties the list, so it is called before an action
 * to drop older ones. Frames and Step move time on where a result comes later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "match/RallyFixture.h"
#include "match/popUpTextControl.h"

namespace rally_test {
namespace {

// The referee board as a small display: a text and an animation.
game::popUpTextControl* MakeBoard(const char* name) {
  auto* board = engine::GameObject::Create(name);
  board->AddComponent<engine::Text>();
  board->AddComponent<engine::Animation>();
  return board->AddComponent<game::popUpTextControl>();
}

// Gives the rally fixture a referee board and starts it with a live rally. Its Land leaves
// ballgrounded alone, so a test that wants a second landing or touch has to clear the flag itself.
class Referee : public RallyFixture {
 protected:
  void SetUp() override {
    RallyFixture::SetUp();
    board = MakeBoard("RefereeBoard");
    ev->referee_Board = board;
    ev->ballgrounded = false;
  }

  // The ball comes down at (x, z) after side `lastP1` touched it.
  void Land(float x, float z, bool lastP1) {
    ev->P1LastTouched = lastP1;
    // Contacts are ignored while dampTime is above zero, so a landing soon after a touch would
    // otherwise be dropped.
    ev->dampTime = 0.0f;
    ev->OnCollisionEnter(ContactWith(floor, {x, 0.0f, z}));
  }

  // The text now on the board, which is empty as long as no call has been made.
  std::string Call() const { return board->shownText(); }

  game::popUpTextControl* board = nullptr;
};

// One landing and its expected outcome. The states and touch counts describe the rally just before
// the ball meets the floor, and they decide the result together with the position and the side
// that touched last.
struct LandingCase {
  // Also used as the suffix of the generated test's name, so it must be unique in the table and
  // hold only letters and digits.
  const char* name;
  float x, z;
  bool lastP1;
  ActionState p1State, p2State;
  int p1Touches, p2Touches;
  const char* call;    // "" when none is made
  const char* scorer;  // "P1Score" or "P2Score"
};

// GoogleTest finds this by argument type and prints the case by its name in failure messages,
// instead of dumping the bytes of the struct.
void PrintTo(const LandingCase& c, std::ostream* os) { *os << c.name; }

class Landings : public Referee, public ::testing::WithParamInterface<LandingCase> {};

// Runs one row of the table. Whatever the call, a landing must also leave the rally dead, keep the
// exact contact point, and put both sides back in defend with no touches counted.
TEST_P(Landings, CallAndPoint) {
  const LandingCase& c = GetParam();
  ev->P1State = c.p1State;
  ev->P2State = c.p2State;
  ev->P1_touchTime = c.p1Touches;
  ev->P2_touchTime = c.p2Touches;
  Take();
  Land(c.x, c.z, c.lastP1);
  EXPECT_EQ(Call(), c.call);
  const std::vector<std::string> events = Take();
  // The vectors are compared element by element, so order matters: the point is given first, then
  // the grounding is announced, and then both sides get their navigation change. An extra event
  // fails the test too.
  const std::vector<std::string> expected{c.scorer, "BallGrounded", "Nav(P1,4)", "Nav(P2,4)"};
  EXPECT_EQ(events, expected);
  EXPECT_TRUE(ev->ballgrounded);
  EXPECT_EQ(ev->groundPoint, glm::vec3(c.x, 0.0f, c.z));
  EXPECT_EQ(Name(ev->P1State), std::string("defend"));
  EXPECT_EQ(Name(ev->P2State), std::string("defend"));
  EXPECT_EQ(ev->P1_touchTime, 0);
  EXPECT_EQ(ev->P2_touchTime, 0);
}

using S = ActionState;
// Side 1 defends negative z and side 2 positive z. The court reaches 46.4 to each side and 91 to
// each end, with 46.5 and 91.1 already out. A ball that is out costs the last toucher the point,
// even when a serve was touched on its way, as at z = 95. A ball in a side's own half is called IN
// but still loses, as with side 1 at z = -50. ACE needs the server to be the last toucher.
INSTANTIATE_TEST_SUITE_P(
    Table, Landings,
    ::testing::Values(
        LandingCase{"AttackInTheOtherHalf", 10, 40, true, S::defend, S::bump, 3, 0, "IN", "P1Score"},
        LandingCase{"SideTwoAttackIn", -10, -40, false, S::bump, S::defend, 0, 2, "IN", "P2Score"},
        LandingCase{"OnTheSideline", 46.4f, 40, true, S::defend, S::bump, 3, 0, "IN", "P1Score"},
        LandingCase{"OnTheEndLine", -46.4f, 91, true, S::defend, S::bump, 3, 0, "IN", "P1Score"},
        LandingCase{"JustBeyondTheSideline", 46.5f, 40, true, S::defend, S::bump, 3, 0, "OUT", "P2Score"},
        LandingCase{"JustBeyondTheEndLine", 0, -91.1f, false, S::bump, S::defend, 0, 3, "OUT", "P1Score"},
        LandingCase{"CentreLineCountsForSideOneHitting", 0, 0, true, S::defend, S::bump, 3, 0, "IN",
                    "P1Score"},
        LandingCase{"CentreLineCountsForSideTwoHitting", 0, 0, false, S::bump, S::defend, 0, 3, "IN",
                    "P2Score"},
        LandingCase{"AceIntoSideTwo", 5, 60, true, S::serve, S::bump, 1, 0, "ACE", "P1Score"},
        LandingCase{"AceIntoSideOne", 5, -60, false, S::bump, S::serve, 0, 1, "ACE", "P2Score"},
        LandingCase{"ServeOut", 50, 60, true, S::serve, S::bump, 1, 0, "OUT", "P2Score"},
        LandingCase{"TouchedServeOutLosesForTheReceiver", 0, 95, false, S::serve, S::defend, 1, 1, "OUT",
                    "P1Score"},
        LandingCase{"TouchedServeDownInTheReceiversHalf", 10, 30, false, S::serve, S::bump, 1, 1, "IN",
                    "P1Score"},
        LandingCase{"PoorReceptionBeyondOwnEndLine", 0, -100, true, S::bump, S::serve, 1, 0, "OUT",
                    "P2Score"},
        LandingCase{"PoorReceptionInOwnHalfIsInButLoses", 0, -50, true, S::bump, S::serve, 1, 0, "IN",
                    "P2Score"},
        LandingCase{"FourHitsNoCallBallInOpponentsHalf", 0, 50, true, S::bump, S::defend, 4, 0, "",
                    "P1Score"},
        LandingCase{"FourHitsNoCallBallInOwnHalf", 0, -50, true, S::bump, S::defend, 4, 0, "", "P2Score"}),
    [](const ::testing::TestParamInfo<LandingCase>& row) { return std::string(row.param.name); });

TEST_F(Referee, LandingShowsTheMarkAndWhistlesHalfASecondLater) {
  auto* ring = engine::GameObject::Create("floorRing");
  ring->SetActive(false);
  ev->floorRing = ring;
  ev->P1State = ActionState::attack;
  // The landing starts in slow motion, so the check for 1.0 below shows that the landing itself
  // restores normal speed.
  engine::Time::timeScale = 0.3f;
  Land(3, 30, true);
  EXPECT_TRUE(ring->activeSelf());
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  EXPECT_EQ(sound->efxSource.clip, "hit1");
  Frames(24);  // 0.48 s
  EXPECT_EQ(sound->efxSource.clip, "hit1");
  // Frames last 0.02 s here, so 24 of them end at 0.48 s, just before the whistle, and two more
  // reach 0.52 s, just after the half second.
  Frames(2);
  EXPECT_EQ(sound->efxSource.clip, "whistle");
}

TEST_F(Referee, NextHandledContactCancelsThePendingWhistle) {
  Land(3, 30, true);
  ev->ballgrounded = false;  // as after the next rally start
  Frames(5);
  Touch(false);
  // The touch comes 0.1 s after the landing, and these 40 frames add 0.8 s. That is well past the
  // half second at which the whistle would have sounded if it were still pending.
  Frames(40);
  EXPECT_NE(sound->efxSource.clip, "whistle");
}

TEST_F(Referee, ContactsWithinDampTimeAreIgnoredButTheFloorStillEndsTheRally) {
  ev->P1State = ActionState::attack;
  ev->P1_touchTime = 2;
  Touch(true);
  EXPECT_EQ(Name(ev->P2State), std::string("bump"));
  ASSERT_GT(ev->dampTime, 0.0f);
  // Side 2 meets the ball 0.1 s later: dropped.
  Frames(5);
  ev->OnCollisionEnter(ContactWith(p2Player, BallPos()));
  // Runs a physics step before looking at the touch count, so that a contact merely held back for
  // the step would show up as a touch.
  Step();
  EXPECT_EQ(ev->P2_touchTime, 0);
  // The floor, met while contacts are ignored, is caught by the per-step check.
  ev->OnCollisionEnter(ContactWith(floor, {0, 0, 40}));
  EXPECT_FALSE(ev->ballgrounded);
  Take();
  // An enter contact is reported once, when the ball first meets the floor. If that moment falls
  // within dampTime, the repeated stay contact is the only thing left that can end the rally, so
  // it has to be judged despite dampTime.
  ev->OnCollisionStay(ContactWith(floor, {0, 0, 40}));
  EXPECT_TRUE(ev->ballgrounded);
  // Side 1 attacked and the ball lies at z = 40 in side 2's half, so side 1 gets the point. The
  // score event is the first one raised.
  EXPECT_EQ(Take().front(), "P1Score");
  // Nothing is judged once the rally is dead.
  ev->OnCollisionStay(ContactWith(floor, {0, 0, 40}));
  // With dampTime at zero, the dead rally is the only reason left for the contact to be ignored.
  ev->dampTime = 0.0f;
  ev->OnCollisionEnter(ContactWith(p2Player, BallPos()));
  Step();
  EXPECT_TRUE(Take().empty());
}

TEST_F(Referee, NothingIsJudgedBeforeTheFirstRallyStarts) {
  auto* under = engine::GameObject::Create("UnderNet");
  under->SetTag(game::Tags::kObstacle);
  auto* volume = under->AddComponent<engine::BoxCollider>();
  volume->SetTrigger(true);
  ev->preStarting = true;
  ev->P1State = ActionState::none;
  ev->P2State = ActionState::none;
  // Rules out dampTime as the cause, so the silence of all the handlers below comes from the wait
  // for the first rally.
  ev->dampTime = 0.0f;
  ev->OnCollisionEnter(ContactWith(floor, {0, 0, -20}));
  ev->OnCollisionStay(ContactWith(floor, {0, 0, -20}));
  ev->OnCollisionEnter(ContactWith(p1Player, {0, 1, -20}));
  Step();
  ev->OnTriggerEnter(*volume);
  listener->OnCollisionEnter(ContactWith(net, {0, 15, 0}));
  EXPECT_FALSE(ev->ballgrounded);
  EXPECT_EQ(ev->P1_touchTime, 0);
  EXPECT_EQ(board->shownText(), "");
  EXPECT_TRUE(Take().empty());
  // The first rally start clears the wait.
  ev->GameStartEventCaller();
  // Drops the events raised by the rally start itself.
  Take();
  ev->P1State = ActionState::attack;
  ev->OnCollisionStay(ContactWith(floor, {0, 0, -20}));
  EXPECT_TRUE(ev->ballgrounded);
}

TEST_F(Referee, TheRewardGameHasNoWaitForAFirstRally) {
  ev->IsRewardGame = true;
  ev->preStarting = true;
  // preStarting is still true here, yet the floor contact is judged. The only event is GetReward:
  // no side scores, and neither the grounding nor the navigation changes are announced.
  ev->OnCollisionStay(ContactWith(floor, {0, 0, 20}));
  EXPECT_TRUE(ev->ballgrounded);
  EXPECT_EQ(Take(), std::vector<std::string>{"GetReward"});
}

TEST_F(Referee, DampTimeCountsDownOnlyWhileTheRallyIsLive) {
  ev->dampTime = 0.2f;
  Frames(5);
  // Five frames of 0.02 s take 0.1 off the 0.2. The same five frames on a dead rally take off
  // nothing, but they do clear inControl.
  EXPECT_NEAR(ev->dampTime, 0.1f, 1e-4f);
  ev->ballgrounded = true;
  ev->inControl = true;
  Frames(5);
  EXPECT_NEAR(ev->dampTime, 0.1f, 1e-4f);
  EXPECT_FALSE(ev->inControl);
}

TEST_F(Referee, UnderTheNetGoesToTheSideThatDidNotTouchLast) {
  auto* under = engine::GameObject::Create("UnderNet");
  under->SetTag(game::Tags::kObstacle);
  auto* volume = under->AddComponent<engine::BoxCollider>();
  volume->SetTrigger(true);
  for (bool lastP1 : {true, false}) {
    // The first pass leaves the rally dead, so it has to be made live again for the second side.
    ev->ballgrounded = false;
    ev->inControl = true;
    ev->P1State = ActionState::defend;
    ev->P2State = ActionState::bump;
    ev->P1_touchTime = 2;
    ev->P1LastTouched = lastP1;
    Take();
    ev->OnTriggerEnter(*volume);
    // Unlike a landing on the floor, this raises the score event alone, without the grounding or
    // navigation events. The point goes against the last toucher, whichever half the ball is in.
    EXPECT_EQ(Take(), std::vector<std::string>{lastP1 ? "P2Score" : "P1Score"});
    EXPECT_TRUE(ev->ballgrounded);
    EXPECT_FALSE(ev->inControl);
    // No call, and states and counters stay until the next rally start.
    EXPECT_EQ(Call(), "");
    EXPECT_EQ(Name(ev->P2State), std::string("bump"));
    EXPECT_EQ(ev->P1_touchTime, 2);
    // Only once.
    ev->OnTriggerEnter(*volume);
    EXPECT_TRUE(Take().empty());
  }
}

TEST_F(Referee, UnderTheNetIsNotJudgedWhileAServeIsBeingSetUp) {
  auto* under = engine::GameObject::Create("UnderNet");
  under->SetTag(game::Tags::kObstacle);
  auto* volume = under->AddComponent<engine::BoxCollider>();
  volume->SetTrigger(true);
  auto* other = engine::GameObject::Create("Marker");
  auto* otherVolume = other->AddComponent<engine::BoxCollider>();
  otherVolume->SetTrigger(true);
  // A side in startServe holds off the judging, and the loop tries this for each side as server.
  for (bool p1Serving : {true, false}) {
    ev->P1State = p1Serving ? ActionState::startServe : ActionState::none;
    ev->P2State = p1Serving ? ActionState::none : ActionState::startServe;
    Take();
    ev->OnTriggerEnter(*volume);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(ev->ballgrounded);
  }
  // Puts the rally into ordinary play, where the volume under the net would be judged. If the
  // other trigger still does nothing, that is because of what it is and not because of a serve.
  ev->P1State = ActionState::defend;
  ev->P2State = ActionState::bump;
  ev->OnTriggerEnter(*otherVolume);
  EXPECT_FALSE(ev->ballgrounded) << "only the volume under the net counts";
}

TEST_F(Referee, InCallCreditsTheLastToucherByTheKindOfTouch) {
  // Statistics land in Game_Statistics; here the call itself.
  ev->P1State = ActionState::defend;
  ev->P2State = ActionState::bump;
  ev->P1_lastTouch_Num = 3;
  ev->JustAttacked = true;
  Land(0, 40, true);
  EXPECT_EQ(Call(), "IN");
}

// One hand-over after a block. The expected events depend on who controls the side that gets the
// ball: a human gets the light ring, and a computer player is told to move at once.
struct BlockCase {
  const char* name;
  bool ballLocalSide;  // the rebound lands in side 2's half
  bool p1Human, p2Human;
  std::vector<std::string> events;
};

void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

class BlockHandOver : public Referee, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BlockHandOver, SideWhereTheBallLandsPlaysIt) {
  const BlockCase& c = GetParam();
  settings->P1Control = c.p1Human;
  settings->P2Control = c.p2Human;
  ev->P1State = ActionState::attack;
  ev->P2State = ActionState::defend;
  // The landing point is set to agree with the side passed to BlockBack: z = 40 for side 2's half,
  // -40 for side 1's.
  ev->EndPoint = {0, 3, c.ballLocalSide ? 40.0f : -40.0f};
  Take();
  ev->BlockBack(c.ballLocalSide);
  EXPECT_EQ(Take(), c.events);
  // True when side 1 is to play the ball. That side must then be in bump and the other in defend,
  // whichever of them attacked.
  const bool l = !c.ballLocalSide;
  EXPECT_EQ(ev->P1Turn, l);
  EXPECT_EQ(Name(l ? ev->P1State : ev->P2State), std::string("bump"));
  EXPECT_EQ(Name(l ? ev->P2State : ev->P1State), std::string("defend"));
}

// The IntoSideOneComputer row has a human on side 2 and still expects MoveNow, so only the control
// of the receiving side counts.
INSTANTIATE_TEST_SUITE_P(
    Table, BlockHandOver,
    ::testing::Values(BlockCase{"IntoSideTwoComputer",
                                true,
                                false,
                                false,
                                {"LightRingOff", "SelectGo(P2,bump)", "MoveNow(P2,bump)"}},
                      BlockCase{"IntoSideTwoHuman",
                                true,
                                false,
                                true,
                                {"LightRingOff", "SelectGo(P2,bump)", "LightRingOn(P2,bump)"}},
                      BlockCase{"IntoSideOneHuman",
                                false,
                                true,
                                false,
                                {"LightRingOff", "SelectGo(P1,bump)", "LightRingOn(P1,bump)"}},
                      BlockCase{"IntoSideOneComputer",
                                false,
                                false,
                                true,
                                {"LightRingOff", "SelectGo(P1,bump)", "MoveNow(P1,bump)"}}),
    [](const ::testing::TestParamInfo<BlockCase>& row) { return std::string(row.param.name); });

// The blocker's own handler (team play) records the block and calls the
// hand-over from inside the same physics step as the ball's contact. Which of
// the two objects hears the contact first must not matter.
TEST_F(Referee, BlockInTheSameStepAsTheBallsContactIsTheOnlyTouch) {
  for (bool ballFirst : {true, false}) {
    ev->ballgrounded = false;
    ev->P1State = ActionState::attack;
    ev->P2State = ActionState::defend;
    ev->P1_touchTime = 0;
    ev->P2_touchTime = 0;
    ev->EndPoint = {0, 3, -40};
    PlaceBall({0, 30, 1});
    // Does by hand what a blocker's handler does: it turns the attack into a block, makes side 2
    // the last toucher, and then hands the ball over. It changes no touch count, and P2_touchTime
    // is expected to stay at 0.
    auto block = [this] {
      ev->JustAttacked = false;
      ev->JustBlocked = true;
      ev->P1LastTouched = false;
      ev->BlockBack(false);  // held: back into side 1's half
    };
    Take();
    // Clears any wait left from the pass before, so the ball's contact is not dropped merely for
    // coming too early.
    ev->dampTime = 0.0f;
    if (!ballFirst) block();
    ev->OnCollisionEnter(ContactWith(p2Player, BallPos()));
    if (ballFirst) block();
    // Whichever came first, the step runs after both. If the ball's contact still counted as a
    // touch of its own, it would show as a P2_touchTime of 1, extra events or a changed EndPoint.
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"LightRingOff", "SelectGo(P1,bump)", "MoveNow(P1,bump)"}))
        << (ballFirst ? "ball first" : "blocker first");
    EXPECT_TRUE(ev->JustBlocked);
    EXPECT_EQ(ev->P2_touchTime, 0);
    EXPECT_EQ(Name(ev->P1State), std::string("bump"));
    EXPECT_EQ(ev->EndPoint, glm::vec3(0, 3, -40));
  }
}

TEST_F(Referee, BlockCancelsThePendingComputerBlocks) {
  ev->P1State = ActionState::setterToss;
  ev->P1_touchTime = 1;
  ev->TempEndPoint = {10, 30, -6};
  Touch(true);
  // The setter's toss queues two coroutines on the ball's event component. They are asserted
  // first, so that the zero after BlockBack means they were cancelled and not that they never
  // started.
  ASSERT_EQ(world.coroutines().CountFor(ev), 2);
  ev->BlockBack(false);
  EXPECT_EQ(world.coroutines().CountFor(ev), 0);
}

}  // namespace
}  // namespace rally_test
