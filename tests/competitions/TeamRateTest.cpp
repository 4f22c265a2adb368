// Team strength as the friendly-match screen and the challenge list show
// it, the friendly screen's wrap-around stepping and the ladder's stages.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "competitions/Challenge_Button.h"
#include "competitions/QuickPlay_Manager.h"
#include "competitions/TeamRate.h"
#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {
namespace {

// Powers of one player: serve, bump, toss, block, attack.
using Powers = std::array<int, 5>;

// Checks the numbers behind the competition screens with tables of cases. For team strength, each
// roster row becomes a PlayerData, the team lists the players by ID, and GeneTeamRate reads both
// back out of the DataList. The stepping and ladder tests call static functions with plain
// integers, so they need no world or content.
struct RateCase {
  const char* name;
  std::vector<Powers> roster;
  Powers averages;
  int overall;
};

class TeamStrength : public ::testing::TestWithParam<RateCase> {};

TEST_P(TeamStrength, AveragesEachPowerThenTheirMean) {
  const RateCase& c = GetParam();
  engine::World world;
  auto* data = engine::GameObject::Create("data")->AddComponent<DataList>();
  auto team = std::make_shared<TeamData>();
  // The list is put in place first because the loop adds to it through the arrow. For EmptyRoster
  // it stays empty, and the rate must then be all zeros.
  team->TeamMates = std::vector<int>{};
  for (const Powers& p : c.roster) {
    auto player = std::make_shared<PlayerData>();
    // Taken before the push, so a player's ID equals its index in the list.
    player->ID = static_cast<int>(data->PlayerData.size());
    player->servePower = p[0];
    player->bumpPower = p[1];
    player->tossPower = p[2];
    player->blockPower = p[3];
    player->attackPower = p[4];
    team->TeamMates->push_back(player->ID);
    data->PlayerData.push_back(player);
  }
  data->TeamData.push_back(team);
  const TeamRate rate = GeneTeamRate(*data, 0);
  EXPECT_EQ(rate.powers, c.averages);
  EXPECT_EQ(rate.overall, c.overall);
  // With one team loaded, index 1 is just past the end and -1 is below the start.
  EXPECT_EQ(GeneTeamRate(*data, 1).overall, 0) << "a team that is not in the content";
  EXPECT_EQ(GeneTeamRate(*data, -1).overall, 0);
}

// Rounding happens twice. UnevenRoster tosses 50, 51 and 50, which is 151 / 3 = 50 after
// truncation; the five averages add up to 252, and 252 / 5 gives 50. MeanRoundsDown has 229 / 5 =
// 45.8, shown as 45.
INSTANTIATE_TEST_SUITE_P(
    Rosters, TeamStrength,
    ::testing::Values(
        RateCase{"AllFortyFive", {{45, 45, 45, 45, 45}, {45, 45, 45, 45, 45}}, {45, 45, 45, 45, 45}, 45},
        RateCase{"MeanRoundsDown", {{45, 46, 46, 46, 46}}, {45, 46, 46, 46, 46}, 45},
        RateCase{"FiveDifferentAverages", {{60, 50, 55, 40, 45}}, {60, 50, 55, 40, 45}, 50},
        // 45 and 46 average 45.5: each power's average rounds toward zero too.
        RateCase{"AverageRoundsDown", {{45, 45, 45, 45, 45}, {46, 46, 46, 46, 46}}, {45, 45, 45, 45, 45}, 45},
        RateCase{"UnevenRoster",
                 {{90, 10, 50, 70, 30}, {70, 30, 51, 71, 31}, {20, 80, 50, 70, 35}},
                 {60, 40, 50, 70, 32},
                 50},
        RateCase{"EmptyRoster", {}, {0, 0, 0, 0, 0}, 0}),
    [](const ::testing::TestParamInfo<RateCase>& p) { return std::string(p.param.name); });

struct StepCase {
  int team, step, count, expected;
};

class TeamStepping : public ::testing::TestWithParam<StepCase> {};

TEST_P(TeamStepping, WrapsRoundTheListTeamZeroIncluded) {
  const StepCase& c = GetParam();
  EXPECT_EQ(QuickPlay_Manager::Stepped(c.team, c.step, c.count), c.expected);
}

// A bare remainder would not do for stepping back: in C++ -1 % 16 is -1, while the list needs 15.
// With a single team the step lands on 0 again.
INSTANTIATE_TEST_SUITE_P(Steps, TeamStepping,
                         ::testing::Values(StepCase{1, -1, 16, 0}, StepCase{0, -1, 16, 15},
                                           StepCase{15, 1, 16, 0}, StepCase{0, 1, 16, 1},
                                           StepCase{7, 1, 16, 8}, StepCase{0, -1, 1, 0}));

// Stage 1 of 16 teams meets team 16 - 1 = 15 and stage 15 meets team 1, so team 0 is never an
// opponent and there is one stage fewer than teams.
TEST(ChallengeStages, StageSPlaysTeamNMinusS) {
  EXPECT_EQ(Challenge_Button::StageCount(16), 15);
  EXPECT_EQ(Challenge_Button::StageOpponent(1, 16), 15);
  EXPECT_EQ(Challenge_Button::StageOpponent(15, 16), 1);
  EXPECT_EQ(Challenge_Button::StageCount(1), 0);
}

TEST(ChallengeStages, AStageOpensOnceTheOneBeforeIsWon) {
  struct Case {
    int stage, nextStage;
    bool open;
  };
  // A stage is open from 1 up to and including nextStage. Stage 1 stays open when nextStage is 5,
  // stage 6 is still closed, and 0 is no stage.
  for (const Case c : {Case{1, 1, true}, Case{2, 1, false}, Case{2, 2, true}, Case{1, 5, true},
                       Case{6, 5, false}, Case{0, 5, false}})
    EXPECT_EQ(Challenge_Button::StageOpen(c.stage, c.nextStage), c.open) << c.stage << " at " << c.nextStage;
}

}  // namespace
}  // namespace game
