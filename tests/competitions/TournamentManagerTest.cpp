// The cup's bracket: the draw, the team choice, rounds opened with and
// without the user's team, the user's side in each pairing, a bracket
// rebuilt from the saved settings, the scroll in each orientation.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "competitions/Tour_team_button_manager.h"
#include "competitions/Tournament_Manager.h"
#include "competitions/Versus_page_Manager.h"
#include "data/DataList.h"
#include "data/GameDataJson.h"
#include "data/TeamData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/RunFrames.h"

namespace {

using game::GameData;
using game::Tournament_Manager;

// Drives the cup panel through its button handlers and checks the bracket in GameData, the icons
// and the versus page. CupWorld sets up content and panel, and Build can run again over the same
// settings to act as a reload of the menu. A round's list is unset until the round is opened, and
// a -1 in it marks the user's match still to be played. A test starts a cup, may choose an icon,
// and presses PLAY; to go on after a user's match it records the winner and clears ReadyToPLAY
// before the next PLAY.
constexpr int kTeamCount = 20;

// A cup panel with its icons, buttons, pages and a versus page, over a
// content of twenty teams.
class CupWorld {
 public:
  // Teams and settings come before Build, which hands the finished DataList to the panel. Each
  // team's ID equals its index, so the numbers in a bracket list can be used as either.
  CupWorld() {
    data = engine::GameObject::Create("DataList")->AddComponent<game::DataList>();
    data->gameData = std::make_shared<GameData>();
    for (int id = 0; id < kTeamCount; ++id) {
      auto team = std::make_shared<game::TeamData>();
      team->ID = id;
      team->TeamName = "Team " + std::to_string(id);
      team->ShortCutName = "T" + std::to_string(id);
      data->TeamData.push_back(team);
    }
    Build();
  }

  // A fresh panel, as the menu builds it each time it loads.
  void Build() {
    engine::GameObject* panel = engine::GameObject::Create("TourCanvas");
    // The panel stays switched off while its fields are filled and is switched on at the end of
    // Build. Switched on earlier, the manager could start up with buttons, icons or the versus
    // page still unset.
    panel->SetActive(false);
    cup = panel->AddComponent<Tournament_Manager>();
    cup->dataList = data;
    cup->backToMenu = [this] { ++backs; };
    // The order must match the halving of size below: 16, 8, 4 and 2 icons, 30 in all.
    std::vector<game::TourIcon>* rounds[] = {&cup->F16_teams, &cup->F8_teams, &cup->F4_teams, &cup->F2_teams};
    int size = 16;
    for (auto* round : rounds) {
      for (int i = 0; i < size; ++i) {
        engine::GameObject* icon = engine::GameObject::Create("Icon");
        icon->transform().SetParent(&panel->transform());
        icon->AddComponent<engine::RectTransform>();
        // Only the draw can be chosen from, so only its icons get a pick button. Even icons are
        // side A: icons 6 and 7 are the two sides of pairing 3.
        if (size == 16) {
          auto* pick = icon->AddComponent<game::Tour_team_button_manager>();
          pick->IsTeam_A = i % 2 == 0;
          pick->tourCentre = cup;
        }
        icon->SetActive(false);
        // The values follow the member order of TourIcon, so a member inserted there has to be
        // added here as well. The -1 stands for no team yet.
        round->push_back({icon, {}, {}, -1, icon->AddComponent<engine::Image>()});
      }
      size /= 2;
    }
    const auto child = [panel](const char* name) {
      engine::GameObject* o = engine::GameObject::Create(name);
      o->transform().SetParent(&panel->transform());
      return o;
    };
    cup->NEWGAME_button = child("NEWGAME_button");
    cup->PLAY_button = child("PLAY_button");
    cup->LOAD_button = child("LOAD_button");
    cup->BACK_button = child("BACK_button");
    cup->Champion_Page = child("Champion_Page");
    cup->highlight = child("highlight");
    cup->highlight->AddComponent<engine::RectTransform>();
    cup->TourHeadText = child("TourHeadText")->AddComponent<engine::Text>();
    engine::GameObject* strip = child("Content");
    cup->contentPos = strip->AddComponent<engine::RectTransform>();
    engine::GameObject* holder = child("Versus_Page");
    versus = holder->AddComponent<game::Versus_page_Manager>();
    // The page is a child of its own so that it can be hidden while the object holding the manager
    // stays active.
    engine::GameObject* page = engine::GameObject::Create("Page");
    page->transform().SetParent(&holder->transform());
    versus->Page = page;
    versus->VS_Heading = page->AddComponent<engine::Text>();
    page->SetActive(false);
    cup->Versus_Page = versus;
    // Everything is wired by now. The single frame that follows gives the panel a turn to run
    // before a test looks at it.
    panel->SetActive(true);
    Frames(1);
  }

  void Frames(int n) { testkit::RunFrames(world, n); }
  GameData& settings() { return *data->gameData; }
  // An unset reference counts as not shown, so the checks need no separate null test.
  bool Shown(const engine::Ref<engine::GameObject>& o) const { return o && o->activeSelf(); }
  // The team the user's choice of icon `i` of the draw picks.
  int Choose(int i) {
    auto* pick =
        cup->F16_teams[static_cast<std::size_t>(i)].root->GetComponent<game::Tour_team_button_manager>();
    pick->Select_Team_OnClick();
    // The button's team is returned whether or not the click was accepted. Whether it counted is
    // seen in P1_Tour_Team and P2_Tour_Team.
    return pick->teamNum;
  }
  // Plays the user's pending match as the score keeper records it: the
  // first -1 of the latest round gets `winner`.
  void Record(int winner) {
    // Listed from the last round back, so the first list that is set is the latest one opened. The
    // draw is left out because it never waits for a result. Call this only while a match is
    // pending: the search result is written through at once, so there has to be a -1 to find.
    for (game::IntList* list : {&settings().Champion, &settings().Tour_F2_teams, &settings().Tour_F4_teams,
                                &settings().Tour_F8_teams}) {
      if (!*list) continue;
      *std::find((*list)->begin(), (*list)->end(), -1) = winner;
      // Stops after one list, leaving the earlier rounds as they were played.
      return;
    }
  }

  // Members are set up before the constructor body runs, so the world exists by the time the first
  // object is created. The pointers below only refer to objects and do not own them.
  engine::World world;
  game::DataList* data = nullptr;
  Tournament_Manager* cup = nullptr;
  game::Versus_page_Manager* versus = nullptr;
  // Counts calls of backToMenu, which is how a test tells leaving the cup from merely closing a
  // page.
  int backs = 0;
};

// An even draw leaves a given team out 4 times in 20. Missing all 60 draws would have a chance of
// 0.2 to the power 60, so a team that never turns up points to the draw and not to luck.
TEST(CupDraw, SixteenDifferentTeamsAndEveryTeamCanBeDrawn) {
  CupWorld w;
  std::set<int> everDrawn;
  for (int run = 0; run < 60; ++run) {
    // Fixed seeds from 1 to 60 make a failing draw come up again on the next run.
    engine::Random::InitState(static_cast<std::uint64_t>(run + 1));
    w.cup->NewGame_OnClick();
    const std::vector<int>& draw = *w.settings().Tour_F16_teams;
    ASSERT_EQ(draw.size(), 16u);
    const std::set<int> distinct(draw.begin(), draw.end());
    EXPECT_EQ(distinct.size(), 16u) << "a team drawn twice";
    for (int team : draw) {
      EXPECT_GE(team, 0);
      EXPECT_LT(team, kTeamCount);
    }
    everDrawn.insert(draw.begin(), draw.end());
    // The icons show the draw in order.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(w.cup->F16_teams[static_cast<std::size_t>(i)].teamNo, draw[i]);
  }
  EXPECT_EQ(everDrawn.size(), static_cast<std::size_t>(kTeamCount)) << "some team never drawn";
  EXPECT_TRUE(everDrawn.count(0)) << "the user's own team is a candidate";
  // A new cup opens only the round of 16. The next list stays unset until PLAY, and until then the
  // user may still pick a team.
  EXPECT_FALSE(w.settings().Tour_F8_teams.has_value());
  EXPECT_TRUE(w.cup->P1_CanSelectTeam);
}

// With no team chosen no pairing has to wait, so four presses of PLAY go from 16 teams to 8, 4, 2
// and the champion.
TEST(CupRounds, WithoutTheUsersTeamEveryRoundIsTossedToAChampion) {
  CupWorld w;
  w.cup->NewGame_OnClick();
  // Copied rather than referenced, so the comparison does not depend on what later presses do to
  // the stored lists.
  const std::vector<int> draw = *w.settings().Tour_F16_teams;
  w.cup->PLAY_OnClick();
  const std::vector<int> f8 = *w.settings().Tour_F8_teams;
  ASSERT_EQ(f8.size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) {
    // Place i is fed by places 2i and 2i + 1 of the draw: place 3 takes the winner of 6 against 7.
    EXPECT_TRUE(f8[i] == draw[2 * i] || f8[i] == draw[2 * i + 1]) << "pairing " << i;
    EXPECT_EQ(w.cup->F8_teams[i].teamNo, f8[i]);
  }
  EXPECT_FALSE(w.cup->P1_CanSelectTeam);
  // These two presses open the semi-finals and the final, and the champion's page has to stay
  // hidden until the press after them.
  w.cup->PLAY_OnClick();
  w.cup->PLAY_OnClick();
  EXPECT_FALSE(w.Shown(w.cup->Champion_Page));
  w.cup->PLAY_OnClick();
  ASSERT_TRUE(w.settings().Champion.has_value());
  // The champion's list is kept; the rounds before it are cleared with the user's choice.
  EXPECT_FALSE(w.settings().Tour_F2_teams.has_value());
  EXPECT_TRUE(w.Shown(w.cup->Champion_Page));
  EXPECT_NE((*w.settings().Champion)[0], -1);
  // The champion set: a new cup or the way back, nothing else.
  EXPECT_TRUE(w.Shown(w.cup->NEWGAME_button));
  EXPECT_TRUE(w.Shown(w.cup->BACK_button));
  EXPECT_FALSE(w.Shown(w.cup->PLAY_button));
  EXPECT_FALSE(w.Shown(w.cup->LOAD_button));
  EXPECT_FALSE(w.versus->Shown()) << "no match of the user's to play";
}

TEST(CupRounds, TheUsersPairingWaitsForItsMatchOnTheVersusPage) {
  CupWorld w;
  w.cup->NewGame_OnClick();
  const std::vector<int> draw = *w.settings().Tour_F16_teams;
  // Icon 6 is even, so the user is side 1: the team goes into P1_Tour_Team and the other side
  // stays at -1.
  const int mine = w.Choose(6);
  EXPECT_EQ(w.settings().P1_Tour_Team, mine);
  EXPECT_EQ(w.settings().P2_Tour_Team, -1);
  EXPECT_EQ(w.cup->highlight->transform().parent(), &w.cup->F16_teams[6].root->transform());
  w.cup->PLAY_OnClick();
  const std::vector<int>& f8 = *w.settings().Tour_F8_teams;
  // Icon 6 feeds place 6 / 2 = 3. The other seven pairings are decided as soon as the round opens.
  EXPECT_EQ(f8[3], -1) << "the user's match is still to be played";
  for (std::size_t i = 0; i < 8; ++i)
    if (i != 3) {
      EXPECT_NE(f8[i], -1);
    }
  EXPECT_EQ(w.settings().Match_Team_A, draw[6]);
  EXPECT_EQ(w.settings().Match_Team_B, draw[7]);
  EXPECT_TRUE(w.cup->ReadyToPLAY);
  // Control follows the side the user's team is on, here the first.
  EXPECT_TRUE(w.settings().P1Control);
  EXPECT_FALSE(w.settings().P2Control);
  ASSERT_TRUE(w.versus->Shown());
  EXPECT_EQ(w.versus->VS_Heading->text(), "Women's Volleyball Quenza Cup\r\n Round of 16");
  EXPECT_EQ(w.versus->teamA, draw[6]);
  EXPECT_EQ(w.versus->teamB, draw[7]);
  EXPECT_EQ(w.settings().gameMode, game::GameMode::Cup);

  // The choice is closed once the round is open.
  w.Choose(0);
  EXPECT_EQ(w.settings().P1_Tour_Team, mine);

  // BACK closes the versus page first, then leaves the cup.
  w.cup->BACK_OnClick();
  EXPECT_FALSE(w.versus->Shown());
  EXPECT_EQ(w.backs, 0);
  // No result was recorded since the page closed, so this press must show the same match and not
  // move the cup on.
  w.cup->PLAY_OnClick();
  EXPECT_TRUE(w.versus->Shown()) << "PLAY brings the prepared match back";
}

TEST(CupRounds, AnOddPlaceInTheNextRoundPutsTheUserOnSide2) {
  CupWorld w;
  w.cup->NewGame_OnClick();
  // Pairing 1 of the round of 16 feeds place 1 (odd) of the quarter-finals.
  const int mine = w.Choose(2);
  w.cup->PLAY_OnClick();
  // Puts the user's team in place 1 of the quarter-finals, the only -1 in that list.
  w.Record(mine);
  w.cup->ReadyToPLAY = false;  // back from the match, the panel built afresh
  w.cup->PLAY_OnClick();
  const std::vector<int>& f8 = *w.settings().Tour_F8_teams;
  // Places 0 and 1 of the quarter-finals feed place 0 of the semi-finals, so that is the one left
  // waiting.
  EXPECT_EQ((*w.settings().Tour_F4_teams)[0], -1);
  EXPECT_EQ(w.settings().Match_Team_A, f8[0]);
  // Place 1 is odd, which makes the user's team side B. The choice moves from P1_Tour_Team to
  // P2_Tour_Team and control moves with it, so code that needs the user's team has to look at both
  // fields.
  EXPECT_EQ(w.settings().Match_Team_B, mine);
  EXPECT_EQ(w.settings().P1_Tour_Team, -1);
  EXPECT_EQ(w.settings().P2_Tour_Team, mine);
  EXPECT_FALSE(w.settings().P1Control);
  EXPECT_TRUE(w.settings().P2Control);
  EXPECT_EQ(w.versus->VS_Heading->text(), "Women's Volleyball Quenza Cup\r\n Quarterfinals");
  // Drawn again, the user's places stand out from the others.
  w.Build();
  // The user's trail runs through icon 2 of the draw and icon 1 of the quarter-finals. The
  // opponents at 3 and 0 keep the ordinary colour.
  EXPECT_EQ(w.cup->F16_teams[2].backing->color(), w.cup->pathColor);
  EXPECT_EQ(w.cup->F8_teams[1].backing->color(), w.cup->pathColor);
  EXPECT_EQ(w.cup->F8_teams[0].backing->color(), w.cup->iconColor);
  EXPECT_EQ(w.cup->F16_teams[3].backing->color(), w.cup->iconColor);
  // The highlight sits on the furthest place already won, as the semi-final place is still -1.
  EXPECT_EQ(w.cup->highlight->transform().parent(), &w.cup->F8_teams[1].root->transform());

  // Winning that puts it in place 0 of the semi-finals: side 1 again.
  w.Record(mine);
  w.cup->ReadyToPLAY = false;
  w.cup->PLAY_OnClick();
  EXPECT_EQ(w.settings().Match_Team_A, mine);
  EXPECT_EQ(w.settings().P1_Tour_Team, mine);
  EXPECT_EQ(w.settings().P2_Tour_Team, -1);
  EXPECT_TRUE(w.settings().P1Control);
  EXPECT_FALSE(w.settings().P2Control);
}

TEST(CupLoad, TheSavedBracketRebuildsTheSamePendingMatch) {
  std::string saved;
  int teamA = -1, teamB = -1;
  std::vector<int> f4;
  {
    // Lives only inside this block, so the first world is gone before the second one is built.
    // What crosses over is the JSON text and the few values copied out for comparison.
    CupWorld w;
    w.cup->NewGame_OnClick();
    // Icon 9 leads to place 4 of the quarter-finals and place 2 of the semi-finals, so the reload
    // is tried away from the first pairing.
    const int mine = w.Choose(9);
    w.cup->PLAY_OnClick();
    w.Record(mine);
    w.cup->ReadyToPLAY = false;
    w.cup->PLAY_OnClick();
    teamA = w.settings().Match_Team_A;
    teamB = w.settings().Match_Team_B;
    f4 = *w.settings().Tour_F4_teams;
    saved = game::GameDataToJson(w.settings());
  }
  // A new run: the settings file read back, the cup panel opened after a cup match.
  CupWorld w;
  GameData fresh;
  ASSERT_TRUE(game::ApplyGameDataJson(fresh, saved));
  w.settings() = fresh;
  w.settings().Match_Team_A = 0;  // the pending match comes from the bracket, not these
  w.settings().Match_Team_B = 0;
  // No button is pressed after this. Building the panel must by itself find the waiting place and
  // restore the teams, the heading and ReadyToPLAY.
  w.Build();
  EXPECT_EQ(*w.settings().Tour_F4_teams, f4);
  EXPECT_TRUE(w.cup->ReadyToPLAY);
  EXPECT_EQ(w.settings().Match_Team_A, teamA);
  EXPECT_EQ(w.settings().Match_Team_B, teamB);
  EXPECT_EQ(w.versus->teamA, teamA);
  EXPECT_EQ(w.versus->teamB, teamB);
  EXPECT_EQ(w.versus->VS_Heading->text(), "Women's Volleyball Quenza Cup\r\n Quarterfinals");
  EXPECT_FALSE(w.cup->P1_CanSelectTeam);
  // The waiting place is passed over, since it has no team for its icon to show.
  for (std::size_t i = 0; i < 4; ++i)
    if (f4[i] != -1) {
      EXPECT_EQ(w.cup->F4_teams[i].teamNo, f4[i]);
    }
}

TEST(CupLoad, AChampionIsShownAgainWithOnlyANewCupOffered) {
  CupWorld w;
  w.cup->NewGame_OnClick();
  for (int round = 0; round < 4; ++round) w.cup->PLAY_OnClick();
  const int champion = (*w.settings().Champion)[0];
  w.settings().gameMode = game::GameMode::Cup;  // the last match played was a cup's
  w.Build();
  EXPECT_TRUE(w.Shown(w.cup->Champion_Page));
  // The rebuilt panel must show the stored winner and not toss for a new one.
  EXPECT_EQ((*w.settings().Champion)[0], champion);
  EXPECT_FALSE(w.Shown(w.cup->PLAY_button));
  EXPECT_FALSE(w.Shown(w.cup->LOAD_button));
  EXPECT_TRUE(w.Shown(w.cup->NEWGAME_button));
}

// One row of the scroll table. The count of rounds is the number of PLAY presses after the draw,
// so 1 opens the quarter-finals and 4 crowns a champion.
struct ScrollCase {
  const char* name;
  int width, height;
  int rounds;  // rounds opened
  float expected;
};

class CupScroll : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(CupScroll, EachRoundScrollsIntoViewInPortraitOnly) {
  const ScrollCase& c = GetParam();
  // The size is set before the panel is built, so the panel knows only the orientation under test.
  engine::Screen::SetSize(c.width, c.height);
  CupWorld w;
  w.cup->NewGame_OnClick();
  for (int r = 0; r < c.rounds; ++r) w.cup->PLAY_OnClick();
  // The strip is given 240 frames to come to rest, and the check allows one unit of difference.
  w.Frames(240);
  EXPECT_NEAR(w.cup->contentPos->anchoredPosition.x, c.expected, 1.0f);
  // The screen size outlives the CupWorld, so portrait is put back for the tests that follow.
  // EXPECT_NEAR does not leave the function, so this runs after a failed check too.
  engine::Screen::SetSize(720, 1280);
}

// The quarter-finals need no scrolling, and the champion keeps the final's position of -1485. In
// landscape the strip stays at 0 in both cases.
INSTANTIATE_TEST_SUITE_P(Rounds, CupScroll,
                         ::testing::Values(ScrollCase{"Quarters", 720, 1280, 1, 0.0f},
                                           ScrollCase{"Semis", 720, 1280, 2, -740.0f},
                                           ScrollCase{"Final", 720, 1280, 3, -1485.0f},
                                           ScrollCase{"Champion", 720, 1280, 4, -1485.0f},
                                           ScrollCase{"LandscapeSemis", 1280, 720, 2, 0.0f},
                                           ScrollCase{"LandscapeFinal", 1280, 720, 3, 0.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

// The argument is the number of teams in the round, not the round's position. The line break and
// the space after it are part of the expected text.
TEST(CupHeading, EachRoundHasItsHeading) {
  EXPECT_EQ(Tournament_Manager::MatchHeading_Tour(16), "Women's Volleyball Quenza Cup\r\n Round of 16");
  EXPECT_EQ(Tournament_Manager::MatchHeading_Tour(8), "Women's Volleyball Quenza Cup\r\n Quarterfinals");
  EXPECT_EQ(Tournament_Manager::MatchHeading_Tour(4), "Women's Volleyball Quenza Cup\r\n Semifinals");
  EXPECT_EQ(Tournament_Manager::MatchHeading_Tour(2), "Women's Volleyball Quenza Cup\r\n Finals");
}

}  // namespace
