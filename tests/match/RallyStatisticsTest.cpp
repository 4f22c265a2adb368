/*
 * Checks what a rally writes into the match statistics, both as team counters and as cells per
 * player, set and column. A test puts the ball event into a chosen situation by setting states,
 * touch counters, last-touch numbers and flags, then causes a touch, a floor contact or a net
 * contact and reads what was counted. Side 1 plays at negative z and side 2 at positive z, so the
 * sign of a landing's z tells whose half it is. One test looks at slow motion instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "match/Game_Statistics.h"
#include "match/RallyFixture.h"
#include "services/TimeScaleManager.h"

namespace rally_test {
namespace {

using game::Game_Statistics;

class RallyStatistics : public RallyFixture {
 protected:
  void SetUp() override {
    RallyFixture::SetUp();
    // With GameSet at 2 the counts go to set index 1, the index Cell reads; the ace test also
    // reads index 0 to prove that set stays untouched.
    settings->GameSet = 2;
    stats = engine::GameObject::Create("Statistics")->AddComponent<Game_Statistics>();
    ev->ballgrounded = false;
  }

  int Cell(bool p1, int num, int column) const { return stats->Individual(p1, num, column, 1); }

  // Lands the ball on the floor at height 0 with the given side as last toucher. dampTime and
  // ballgrounded are put back before the contact, so that nothing left by an earlier landing
  // carries over into this one.
  void Land(float x, float z, bool lastP1) {
    ev->P1LastTouched = lastP1;
    ev->dampTime = 0.0f;
    ev->ballgrounded = false;
    ev->OnCollisionEnter(ContactWith(floor, {x, 0.0f, z}));
  }

  Game_Statistics* stats = nullptr;
};

TEST_F(RallyStatistics, AceIsCreditedByTheHalfItLandsIn) {
  ev->P1State = ActionState::serve;
  ev->P2State = ActionState::bump;
  ev->P1_lastTouch_Num = 4;
  Land(0, 50, true);
  EXPECT_EQ(stats->ACES_P1, 1);
  EXPECT_EQ(stats->ACES_P2, 0);
  EXPECT_EQ(Cell(true, 4, Game_Statistics::kAces), 1);
  EXPECT_EQ(Cell(true, 4, Game_Statistics::kPointsWon), 1);
  EXPECT_EQ(stats->Individual(true, 4, Game_Statistics::kAces, 0), 0) << "counted in the set being played";

  // Side 2's ace, with no server recorded: only the team counter.
  ev->P1State = ActionState::bump;
  ev->P2State = ActionState::serve;
  ev->P1_touchTime = 0;
  // -1 means no player is recorded. The check reads player 0 over the whole match, the cell where
  // a missing number would show up if it were taken for a real one.
  ev->P2_lastTouch_Num = -1;
  Land(0, -50, false);
  EXPECT_EQ(stats->ACES_P2, 1);
  EXPECT_EQ(stats->Individual(false, 0, Game_Statistics::kAces, Game_Statistics::kWholeMatch), 0);
}

TEST_F(RallyStatistics, InCreditsAttackBlockOrPlainPointToTheLastToucher) {
  struct Row {
    bool attacked, blocked;
    int attacks, blocks, col1, col3;
  };
  const Row rows[] = {{true, false, 1, 0, 1, 0}, {false, true, 0, 1, 0, 1}, {false, false, 0, 0, 0, 0}};
  int won = 0;
  for (const Row& r : rows) {
    // The rows expect absolute counts, so the totals and cells of the previous row have to be
    // cleared first; otherwise kPointsWon would read 2 in the second row.
    stats->ResetCounters();
    ev->P1State = ActionState::defend;
    ev->P2State = ActionState::bump;
    ev->P2_touchTime = 0;
    ev->P1_lastTouch_Num = 9;
    ev->JustAttacked = r.attacked;
    ev->JustBlocked = r.blocked;
    Land(10, 40, true);
    EXPECT_EQ(stats->ATTACKS_P1, r.attacks);
    EXPECT_EQ(stats->BLOCKS_P1, r.blocks);
    EXPECT_EQ(Cell(true, 9, Game_Statistics::kAttackPoints), r.col1);
    EXPECT_EQ(Cell(true, 9, Game_Statistics::kBlockPoints), r.col3);
    EXPECT_EQ(Cell(true, 9, Game_Statistics::kPointsWon), 1);
    ++won;
  }
  EXPECT_EQ(won, 3);
}

// A ball a side sends into its own half is "IN" but the other side's point:
// neither the side that lost it nor its player is credited with anything.
TEST_F(RallyStatistics, InOnTheLastTouchersOwnHalfCreditsNobody) {
  struct Row {
    bool lastP1;
    float z;
    bool attacked, blocked;
  };
  // The sign of z puts the landing in the last toucher's own half: negative for side 1, positive
  // for side 2. Depths of 5, 40 and 80 cover a ball near the net, in mid-court and far back.
  const Row rows[] = {{true, -40.0f, true, false}, {true, -5.0f, false, true}, {true, -80.0f, false, false},
                      {false, 40.0f, true, false}, {false, 5.0f, false, true}, {false, 80.0f, false, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "side " << (r.lastP1 ? 1 : 2) << " z " << r.z);
    stats->ResetCounters();
    ev->P1State = ActionState::defend;
    ev->P2State = ActionState::defend;
    ev->P1_touchTime = ev->P2_touchTime = 1;
    ev->P1_lastTouch_Num = 9;
    ev->P2_lastTouch_Num = 3;
    ev->JustAttacked = r.attacked;
    ev->JustBlocked = r.blocked;
    Take();
    Land(10, r.z, r.lastP1);
    const std::vector<std::string> events = Take();
    EXPECT_NE(std::find(events.begin(), events.end(), r.lastP1 ? "P2Score" : "P1Score"), events.end());
    // Both sides are read, player 9 of side 1 and player 3 of side 2, because the side that wins
    // the point did not earn it by a touch of its own.
    for (bool side : {true, false}) {
      for (int column : {Game_Statistics::kPointsWon, Game_Statistics::kAttackPoints,
                         Game_Statistics::kBlockPoints, Game_Statistics::kAces})
        EXPECT_EQ(Cell(side, side ? 9 : 3, column), 0) << "column " << column;
    }
    EXPECT_EQ(stats->ATTACKS_P1 + stats->ATTACKS_P2 + stats->BLOCKS_P1 + stats->BLOCKS_P2, 0);
  }
}

// The winning side's touch on the centre line still counts for it.
TEST_F(RallyStatistics, CentreLineLandingCreditsTheSideThatHitIt) {
  ev->P1State = ActionState::defend;
  ev->P2State = ActionState::bump;
  ev->P2_touchTime = 1;
  ev->P1_lastTouch_Num = 9;
  ev->JustAttacked = true;
  Land(0, 0, true);
  EXPECT_EQ(stats->ATTACKS_P1, 1);
  EXPECT_EQ(Cell(true, 9, Game_Statistics::kPointsWon), 1);
}

// An attack into the net that drops back on the attackers' court is their
// lost point, not an attack point.
TEST_F(RallyStatistics, AttackIntoTheNetDroppingOnTheAttackersCourtIsNoAttackPoint) {
  ev->P1State = ActionState::attack;
  ev->P2State = ActionState::defend;
  ev->P1_touchTime = 2;
  ev->P1_lastTouch_Num = 5;
  PlaceBall({0, 25, -6});
  Touch(true);
  ASSERT_EQ(stats->ATTEMPTS_P1, 1);
  ASSERT_TRUE(ev->JustAttacked);
  PlaceBall({0, 20, -1});
  // The net contact clears JustAttacked and hands the turn back to side 1. Without that, the
  // landing that follows could still be booked as an attack point.
  listener->OnCollisionEnter(ContactWith(net, {0, 20, -1}));
  EXPECT_FALSE(ev->JustAttacked) << "the rebound is no longer the attack";
  EXPECT_TRUE(ev->P1Turn) << "back to the attackers";
  Take();
  Land(ev->EndPoint.x, ev->EndPoint.z, true);
  const std::vector<std::string> events = Take();
  EXPECT_NE(std::find(events.begin(), events.end(), "P2Score"), events.end());
  EXPECT_EQ(stats->ATTACKS_P1, 0);
  EXPECT_EQ(Cell(true, 5, Game_Statistics::kAttackPoints), 0);
  EXPECT_EQ(Cell(true, 5, Game_Statistics::kPointsWon), 0);
  EXPECT_EQ(Cell(true, 5, Game_Statistics::kAttackAttempts), 1);
}

// Whatever can score an attack point is an attempt: no player shows more
// attack points than attempts.
TEST_F(RallyStatistics, DumpsAndThirdTouchesOverAreAttackAttempts) {
  struct Row {
    ActionState state;
    int touchesBefore;
  };
  // A dump counts on the second touch, while a toss or bump becomes an attack as the third touch,
  // when the ball has to go over: the counter enters at 2 and the touch makes it 3.
  for (const Row r : {Row{ActionState::dump, 1}, Row{ActionState::toss, 2}, Row{ActionState::bump, 2}}) {
    SCOPED_TRACE(game::ActionStateName(r.state));
    stats->ResetCounters();
    ev->ballgrounded = false;
    ev->JustAttacked = false;
    ev->P1State = r.state;
    ev->P2State = ActionState::defend;
    ev->P1_touchTime = r.touchesBefore;
    ev->P1_lastTouch_Num = 0;
    PlaceBall({0, 28, -6});
    Touch(true);
    ASSERT_TRUE(ev->JustAttacked);
    EXPECT_EQ(stats->ATTEMPTS_P1, 1);
    EXPECT_EQ(Cell(true, 0, Game_Statistics::kAttackAttempts), 1);
    Land(10, 40, true);
    EXPECT_EQ(Cell(true, 0, Game_Statistics::kAttackPoints), 1);
    EXPECT_LE(Cell(true, 0, Game_Statistics::kAttackPoints), Cell(true, 0, Game_Statistics::kAttackAttempts));
  }
}

TEST_F(RallyStatistics, OutAndUnrecordedTouchersCountNothing) {
  ev->P1State = ActionState::defend;
  ev->P2State = ActionState::bump;
  ev->P1_lastTouch_Num = 9;
  ev->JustAttacked = true;
  Land(60, 40, true);
  EXPECT_EQ(stats->ATTACKS_P1, 0);
  EXPECT_EQ(Cell(true, 9, Game_Statistics::kPointsWon), 0);
  ev->P1State = ActionState::defend;
  // Landing in court with no recorded player leaves the team attack counter at 0 as well. Attempts
  // and aces differ: their team counters go up even with -1.
  ev->P1_lastTouch_Num = -1;
  Land(10, 40, true);
  EXPECT_EQ(stats->ATTACKS_P1, 0);
}

TEST_F(RallyStatistics, AttackAttemptsAndPerfectReceptions) {
  ev->P2State = ActionState::attack;
  ev->P2_touchTime = 2;
  ev->P2_lastTouch_Num = 5;
  Touch(false);
  EXPECT_EQ(stats->ATTEMPTS_P2, 1);
  EXPECT_EQ(Cell(false, 5, Game_Statistics::kAttackAttempts), 1);
  // The receiver's good pass.
  ev->P1State = ActionState::bump;
  ev->goodSave = true;
  Touch(true);
  EXPECT_EQ(stats->PERFECT_RECEPTIONS_P1, 1);
  // An attack by a player not recorded: the team counter only.
  ev->P1State = ActionState::attack;
  ev->P1_touchTime = 2;
  ev->P1_lastTouch_Num = -1;
  Touch(true);
  EXPECT_EQ(stats->ATTEMPTS_P1, 1);
  EXPECT_EQ(stats->Individual(true, 0, Game_Statistics::kAttackAttempts, Game_Statistics::kWholeMatch), 0);
}

TEST_F(RallyStatistics, ServeIntoTheNetIsTheServersFault) {
  ev->P1State = ActionState::bump;
  ev->P2State = ActionState::serve;
  ev->JustServed = true;
  ev->P1LastTouched = false;
  // The serve is already on its way to side 1, so the turn is side 1's; the fault still goes to
  // side 2, the server and last toucher.
  ev->P1Turn = true;
  PlaceBall({0, 20, 2});
  listener->OnCollisionEnter(ContactWith(net, {0, 20, 2}));
  EXPECT_EQ(stats->FAULTS_P2, 1);
  EXPECT_EQ(stats->FAULTS_P1, 0);
}

TEST_F(RallyStatistics, HumanDefendersGetSlowMotionForAnAttackAndTheirPass) {
  auto* slow = engine::GameObject::Create("TimeScale")->AddComponent<game::TimeScaleManager>();
  settings->P2Control = true;
  ev->P1State = ActionState::attack;
  ev->P1_touchTime = 2;
  Touch(true);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.9f * slow->slowDownRate);
  // A good pass sets normal speed at once, then slows again for the ring.
  engine::Time::timeScale = 0.5f;
  ev->P2State = ActionState::bump;
  ev->goodSave = true;
  // A human's touch is ignored unless input was entered, so without this flag the pass would not
  // happen and the speed would stay at 0.5.
  ev->pressDataInputed = true;
  ev->TempEndPoint = {0, 0, 50};
  Touch(false);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.9f * slow->slowDownRate);
  // A computer defender gets none.
  settings->P2Control = false;
  // Time is static state: what the slowed steps left has to be put back, or an unchanged speed of
  // 1 could not show that a computer defender gets no slow motion.
  engine::Time::timeScale = 1.0f;
  engine::Time::fixedDeltaTime = 0.02f;
  ev->P1State = ActionState::attack;
  ev->P1_touchTime = 2;
  Touch(true);
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

}  // namespace
}  // namespace rally_test
