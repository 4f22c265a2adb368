// The score boards dressed for the match: short names, flags, the kit
// colour each side wears and the competition's badge.
#include <gtest/gtest.h>

#include <memory>

#include "competitions/TeamInfoManager.h"
#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/Flags.h"

namespace game {
namespace {

// Fills a TeamInfoManager from a small DataList and checks what two boards and the match logo then
// show. Each KitCase picks the shirt of both sides and the game mode. The parameterised test
// builds the teams and settings, hangs new Text and Image objects on the manager and only then
// calls Fill, which needs them all in place. The plain test at the end compares the mode colours
// with each other.
struct KitCase {
  bool p1Home, p2Home;
  GameMode mode;
  const char* badge;
};

class TeamInfo : public ::testing::TestWithParam<KitCase> {};

TEST_P(TeamInfo, ShowsEachSidesNameFlagKitAndTheCompetition) {
  const KitCase& c = GetParam();
  engine::World world;
  auto* data = engine::GameObject::Create("data")->AddComponent<DataList>();
  data->gameData = std::make_shared<GameData>();
  // Indexed by team, then 0 for home and 1 for away. The four colours of teams 1 and 2 all differ,
  // so a swapped side or shirt shows up.
  const Color32 kits[3][2] = {{{1, 2, 3, 255}, {4, 5, 6, 255}},
                              {{255, 0, 0, 255}, {255, 255, 255, 255}},
                              {{0, 0, 255, 255}, {0, 255, 0, 255}}};
  const char* shortNames[3] = {"OWN", "", "BRA"};
  const char* names[3] = {"Own team", "Italy", "Brazil"};
  for (int t = 0; t < 3; ++t) {
    auto team = std::make_shared<TeamData>();
    team->ID = t;
    team->TeamName = names[t];
    team->ShortCutName = shortNames[t];
    team->national = t == 2 ? National::Brazil : National::Italy;
    team->Jersey_Home_Color = kits[t][0];
    team->Jersey_Away_Color = kits[t][1];
    data->TeamData.push_back(team);
  }
  GameData& gd = *data->gameData;
  // Team 0 plays on neither side, so a board that fell back to the first team would show OWN and
  // fail.
  gd.P1_Team = 1;
  gd.P2_Team = 2;
  gd.P1JerseyHome = c.p1Home;
  gd.P2JerseyHome = c.p2Home;
  gd.gameMode = c.mode;

  auto* info = engine::GameObject::Create("info")->AddComponent<TeamInfoManager>();
  const auto text = [] { return engine::GameObject::Create("t")->AddComponent<engine::Text>(); };
  const auto image = [] { return engine::GameObject::Create("i")->AddComponent<engine::Image>(); };
  for (int board = 0; board < 2; ++board) {
    info->P1ShortNames.emplace_back(text());
    info->P2ShortNames.emplace_back(text());
    info->P1Logos.emplace_back(image());
    info->P2Logos.emplace_back(image());
    info->P1TeamColor.emplace_back(image());
    info->P2TeamColor.emplace_back(image());
  }
  info->MatchLogo = image();
  info->MatchLogoText = text();
  info->Fill();

  // Kit bytes become floats from 0 to 1. These kits use just 0 and 255, which map to exactly 0 and
  // 1, so the colours can be compared with plain equality.
  const glm::vec4 p1Kit = c.p1Home ? glm::vec4(1.0f, 0.0f, 0.0f, 1.0f) : glm::vec4(1.0f);
  const glm::vec4 p2Kit = c.p2Home ? glm::vec4(0.0f, 0.0f, 1.0f, 1.0f) : glm::vec4(0.0f, 1.0f, 0.0f, 1.0f);
  for (int board = 0; board < 2; ++board) {
    const auto b = static_cast<std::size_t>(board);
    EXPECT_EQ(info->P1ShortNames[b]->text(), "ITA") << "no short name: the name's first letters";
    EXPECT_EQ(info->P2ShortNames[b]->text(), "BRA");
    EXPECT_EQ(info->P1Logos[b]->texture(), FlagTexture(National::Italy));
    EXPECT_EQ(info->P2Logos[b]->texture(), FlagTexture(National::Brazil));
    EXPECT_EQ(info->P1TeamColor[b]->color(), p1Kit);
    EXPECT_EQ(info->P2TeamColor[b]->color(), p2Kit);
  }
  EXPECT_EQ(info->MatchLogoText->text(), c.badge);
  EXPECT_EQ(info->MatchLogo->color(), TeamInfoManager::ModeColour(c.mode));
}

// The four cases cover the four home and away combinations, each under a different mode.
INSTANTIATE_TEST_SUITE_P(Kits, TeamInfo,
                         ::testing::Values(KitCase{true, false, GameMode::Friendy, "FRIENDLY"},
                                           KitCase{false, true, GameMode::Challenge, "CHALLENGE"},
                                           KitCase{true, true, GameMode::Cup, "CUP"},
                                           KitCase{false, false, GameMode::League, "LEAGUE"}));

TEST(TeamInfoModes, EachCompetitionHasABadgeOfItsOwn) {
  const GameMode modes[] = {GameMode::Friendy, GameMode::Cup, GameMode::Challenge, GameMode::League};
  for (GameMode a : modes)
    for (GameMode b : modes)
      if (a != b) {
        // Both orders of a pair are compared, 12 checks for 4 modes. A new mode is covered only
        // once it is added to the array.
        EXPECT_NE(TeamInfoManager::ModeColour(a), TeamInfoManager::ModeColour(b));
      }
}

}  // namespace
}  // namespace game
