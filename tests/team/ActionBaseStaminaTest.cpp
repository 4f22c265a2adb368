// Powers, stamina, weakness and the tired stance of the player body.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "save/SaveManager.h"
#include "team/BodyTestKit.h"

namespace {

using bodytest::Court;

struct TouchCase {
  float lifeBefore;
  int power;
  int effective;  // published as the touch's indiPower
  float lifeAfter;
  float weaknessAfter;
};

// gtest finds this by argument lookup and uses it to print the parameter when a case fails, in
// place of a dump of the struct's bytes.
void PrintTo(const TouchCase& c, std::ostream* os) {
  *os << "life " << c.lifeBefore << ", power " << c.power;
}

// Test names must be unique within the suite. The life is cut to a whole number here, so two rows
// with the same power need lives that differ before the decimal point.
std::string TouchCaseName(const ::testing::TestParamInfo<TouchCase>& p) {
  return "Life" + std::to_string(static_cast<int>(p.param.lifeBefore)) + "_Power" +
         std::to_string(p.param.power);
}

class ActionBaseStaminaTest : public ::testing::TestWithParam<TouchCase> {};

TEST_P(ActionBaseStaminaTest, OneTouchCostsByEffectivePower) {
  const TouchCase c = GetParam();
  Court court;
  // The ball comes before the player, because the player looks for it when it is switched on. The
  // record comes before the player too, since MakePlayer reads the role from it by index.
  court.MakeBall();
  court.AddPlayer(60);
  game::ActionBase* a = court.MakePlayer(0, true, 1, glm::vec3(0.0f, 3.0f, -50.0f));
  // The weakness is what the previous touch left.
  a->SetLife(c.lifeBefore);
  // The touch scales its power by the stored weakness, so the field is seeded here from the same
  // life. With life 10 it is 0.6, and power 80 then counts as 48.
  a->weakness = game::ActionBase::WeaknessForLife(c.lifeBefore);
  a->LifeBar_loss(c.power);
  EXPECT_EQ(court.ballEvent->indiPower, c.effective);
  EXPECT_NEAR(a->Life(), c.lifeAfter, 1e-4f);
  EXPECT_NEAR(a->weakness, c.weaknessAfter, 1e-5f);
  EXPECT_NEAR(a->LifeBar->value(), c.lifeAfter, 1e-4f) << "the life bar is the life";
}

INSTANTIATE_TEST_SUITE_P(
    Touches, ActionBaseStaminaTest,
    ::testing::Values(TouchCase{100.0f, 80, 80, 95.0f, 1.0f},     // fresh: loses 5
                      TouchCase{100.0f, 120, 100, 100.0f, 1.0f},  // power counts as 100: free
                      TouchCase{10.0f, 80, 48, 0.0f, 0.5f},       // weakness 0.6: 48, costs 13 of 10
                      TouchCase{60.0f, 45, 45, 46.25f, 0.9625f},
                      TouchCase{0.0f, 100, 50, 0.0f, 0.5f},  // empty bar stays at 0
                      TouchCase{30.0f, 0, 0, 5.0f, 0.55f}),
    TouchCaseName);

// Checks the two formulas on their own, without a court or a player, since both are static.
TEST(ActionBaseStamina, EffectivePowerAndWeaknessTable) {
  struct Row {
    int power;
    float weakness;
    float effective;
  };
  // Power is capped at 100 before the scaling, and the product is cut down to a whole number: 45 x
  // 0.75 = 33.75 gives 33, and 99 x 0.5 = 49.5 gives 49. That is why an exact comparison works on
  // floats.
  for (const Row& r : {Row{80, 1.0f, 80.0f}, Row{120, 1.0f, 100.0f}, Row{80, 0.6f, 48.0f},
                       Row{45, 0.75f, 33.0f}, Row{99, 0.5f, 49.0f}, Row{0, 1.0f, 0.0f}})
    EXPECT_EQ(game::ActionBase::EffectivePower(r.power, r.weakness), r.effective)
        << r.power << " x " << r.weakness;
  struct LifeRow {
    float life;
    float weakness;
  };
  // Weakness is 1 from life 50 upwards and falls by 0.01 for each point below that. It stops at
  // 0.5, even for a life under zero.
  for (const LifeRow& r : {LifeRow{100.0f, 1.0f}, LifeRow{50.0f, 1.0f}, LifeRow{49.0f, 0.99f},
                           LifeRow{10.0f, 0.6f}, LifeRow{0.0f, 0.5f}, LifeRow{-20.0f, 0.5f}})
    EXPECT_NEAR(game::ActionBase::WeaknessForLife(r.life), r.weakness, 1e-5f) << r.life;
}

// Plays two touches in a row, so the weakness used by the second comes from the first and not from
// the test.
TEST(ActionBaseStamina, TenLifeLeftMakesTheNextTouchWeak) {
  Court court;
  court.MakeBall();
  court.AddPlayer(60);
  game::ActionBase* a = court.MakePlayer(0, true, 1, glm::vec3(0.0f, 3.0f, -50.0f));
  // Drain with free-cost-less touches down to 10 exactly: 100 - 90 with power 0 costs 25 each.
  a->SetLife(35.0f);
  a->LifeBar_loss(0);  // costs 25: life 10, weakness from it 0.6
  ASSERT_NEAR(a->Life(), 10.0f, 1e-4f);
  EXPECT_NEAR(a->weakness, 0.6f, 1e-5f);
  // 80 x 0.6 = 48, and the cost is 25 - 48 / 4 = 13.
  a->LifeBar_loss(80);
  EXPECT_EQ(court.ballEvent->indiPower, 48);
  EXPECT_NEAR(a->Life(), 0.0f, 1e-4f) << "13 more than the 10 left: the bar stops at 0";
}

TEST(ActionBaseStamina, RecoveryAddsLifeButLeavesWeaknessToTheNextTouch) {
  Court court;
  court.MakeBall();
  court.AddPlayer(60);
  game::ActionBase* a = court.MakePlayer(0, true, 1, glm::vec3(0.0f, 3.0f, -50.0f));
  a->SetLife(10.0f);
  a->weakness = 0.6f;
  // Life 40 would give a weakness of 0.9 if it were worked out again here. The old 0.6 has to stay
  // until the next touch.
  a->Life_Recover(30.0f);
  EXPECT_NEAR(a->Life(), 40.0f, 1e-4f);
  EXPECT_NEAR(a->weakness, 0.6f, 1e-6f);
  a->Life_Recover(500.0f);
  EXPECT_NEAR(a->Life(), 100.0f, 1e-4f) << "the bar's own limit";
}

TEST(ActionBaseStamina, LifeBarColours) {
  Court court;
  court.MakeBall();
  court.AddPlayer(60);
  game::ActionBase* a = court.MakePlayer(0, true, 1, glm::vec3(0.0f, 3.0f, -50.0f));
  struct Row {
    float life;
    glm::vec4 colour;
  };
  // Both limits belong to the middle colour: 50 and 25 are still weak, 51 is full and 24 is empty.
  // The last row goes from empty back to full, to show that the colour also recovers.
  for (const Row& r :
       {Row{51.0f, a->FullLifeColor}, Row{50.0f, a->WeakLifeColor}, Row{49.0f, a->WeakLifeColor},
        Row{25.0f, a->WeakLifeColor}, Row{24.0f, a->EmptyLifeColor}, Row{100.0f, a->FullLifeColor}}) {
    a->SetLife(r.life);
    a->LifeBar_Color_Update();
    EXPECT_EQ(a->FillImage->color(), r.colour) << "life " << r.life;
  }
}

TEST(ActionBaseStamina, PowersFromRecordPlusWornItems) {
  Court court;
  court.MakeBall();
  game::PlayerData& p = court.AddPlayer(40);
  court.AddItem(0, 0, 0, 0, 0);   // 0: a super-power item, slot 0 only
  court.AddItem(5, 0, 0, 10, 0);  // 1
  court.AddItem(0, 7, 3, 0, 2);   // 2
  // The entries are places in the item list and -1 is an empty slot. Item 1 is worn twice, so its
  // bonuses count twice: serve 40 + 5 + 5 and attack 40 + 10 + 10. The list must be filled before
  // MakePlayer, which works out the powers as it starts the player.
  p.DefaultItems = std::vector<int>{0, 1, -1, 2, -1, 1};
  game::ActionBase* a = court.MakePlayer(0, false, 2, glm::vec3(0.0f, 3.0f, 50.0f));
  EXPECT_EQ(a->superAttackLV, 0);
  EXPECT_EQ(a->servePower, 40 + 5 + 5);
  EXPECT_EQ(a->bumpPower, 40 + 7);
  EXPECT_EQ(a->tossPower, 40 + 3);
  EXPECT_EQ(a->attackPower, 40 + 10 + 10);
  EXPECT_EQ(a->blockPower, 40 + 2);
  EXPECT_NEAR(a->Life(), 100.0f, 1e-4f) << "a full bar to start";
}

TEST(ActionBaseStamina, UserTeamOnSideOneWearsTheSavedItems) {
  Court court;
  court.MakeBall();
  court.data->gameData->P1_Team = 0;  // the user's own team
  game::PlayerData& p = court.AddPlayer(40);
  court.AddItem(0, 0, 0, 0, 0);
  court.AddItem(0, 0, 0, 20, 0);
  court.AddItem(0, 9, 0, 0, 0);
  p.DefaultItems = std::vector<int>{0, 2, -1, -1, -1, -1};  // not worn by the user's player
  auto* save = engine::GameObject::Create("SaveManager")->AddComponent<game::SaveManager>();
  save->SetEnabled(false);  // registered, but no start-up load from the store
  auto mine = std::make_shared<game::MYT_PlayerData>(0);
  // Slot 0 sets the super attack level to the item's number, here 2, and adds no bonus. Item 2
  // would give 9 bump, yet bump stays at 40, while item 1 in the next two slots lifts attack to 40
  // + 20 + 20.
  mine->OwnerItems = std::vector<int>{2, 1, 1, -1, -1, -1};
  save->state->MyTeam.push_back(mine);

  game::ActionBase* own = court.MakePlayer(0, true, 0, glm::vec3(0.0f, 3.0f, -50.0f));
  EXPECT_EQ(own->superAttackLV, 2);
  EXPECT_EQ(own->attackPower, 80);
  EXPECT_EQ(own->bumpPower, 40);

  // The same player on side 2 wears the record's defaults.
  game::ActionBase* other = court.MakePlayer(0, false, 0, glm::vec3(0.0f, 3.0f, 50.0f));
  EXPECT_EQ(other->bumpPower, 49);
  EXPECT_EQ(other->attackPower, 40);
}

// Follows the wait through its start, its end, a change of stance and a restart. At 60 frames a
// second the first two steps run 54 and 15 frames, so the checks fall at 0.9 and 1.15 seconds, on
// either side of the one-second limit.
TEST(ActionBaseStamina, TiredStanceShowsOnlyAfterASecondStandingStill) {
  Court court;
  court.MakeBall();
  court.AddPlayer(60);
  game::ActionBase* a = court.MakePlayer(0, true, 1, glm::vec3(0.0f, 3.0f, -50.0f));
  court.ballEvent->P1State = game::ActionState::defend;
  a->SetLife(40.0f);
  court.Seconds(0.9f);
  EXPECT_EQ(court.Param(a, "idletired"), 0) << "not yet";
  EXPECT_TRUE(a->lookAtBall);
  court.Seconds(0.25f);
  EXPECT_EQ(court.Param(a, "idletired"), 1);

  // Once the stance shows, a lower life changes it within two frames, with no new second to wait.
  a->SetLife(10.0f);
  court.Frames(2);
  EXPECT_EQ(court.Param(a, "idletired"), 3);
  a->SetLife(46.0f);  // tired but no stance: the wait starts over
  court.Frames(2);
  EXPECT_EQ(court.Param(a, "idletired"), 0);
  EXPECT_EQ(a->TimeToWeak, 0.0f);
  // Life 20 is low enough for a stance, so a wait that had been kept from before would show one at
  // once.
  a->SetLife(20.0f);
  court.Frames(3);
  EXPECT_EQ(court.Param(a, "idletired"), 0) << "the second is counted again";
}

}  // namespace
