// The cup in the menu scene of a whole game run: reached from the mode set,
// its buttons as a new player meets them, and, after a restart in a cup,
// the menu opening straight on the bracket with the same pending match.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MenuTestKit.h"
#include "competitions/Tour_team_button_manager.h"
#include "competitions/Tournament_Manager.h"
#include "competitions/Versus_page_Manager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/menu/CupBracketLayout.h"
#include "shell/MainMenu.h"

namespace {

using menutest::GameRun;
using menutest::Press;

class MenuCup : public menutest::InDataFolder {};

bool Showing(engine::Button* b) { return b && b->gameObject()->activeInHierarchy(); }

TEST_F(MenuCup, ANewCupIsDrawnAndTheUsersMatchComesBackAfterARestart) {
  int teamA = -1, teamB = -1;
  {
    GameRun run(dir.path());
    ASSERT_TRUE(run.ReachMenu());
    game::MainMenuHandles& m = run.menu();
    EXPECT_EQ(m.menu->NavigateNum, 0) << "no cup played yet: the main menu";
    Press(m.play);
    Press(m.cup);
    run.Frames(1);
    ASSERT_EQ(m.menu->NavigateNum, 5);
    // A first visit: a new cup or the way back.
    EXPECT_TRUE(Showing(m.cupNewGame));
    EXPECT_TRUE(Showing(m.cupBack));
    EXPECT_FALSE(Showing(m.cupPlay));
    EXPECT_FALSE(Showing(m.cupLoad));
    Press(m.cupNewGame);
    game::Tournament_Manager& cup = *m.tour;
    for (const game::TourIcon& icon : cup.F16_teams) EXPECT_TRUE(icon.root->activeSelf());
    cup.F16_teams[4].root->GetComponent<game::Tour_team_button_manager>()->Select_Team_OnClick();
    Press(m.cupPlay);
    ASSERT_TRUE(cup.ReadyToPLAY);
    teamA = run.settings().Match_Team_A;
    teamB = run.settings().Match_Team_B;
    EXPECT_EQ(teamA, cup.F16_teams[4].teamNo);
    ASSERT_TRUE(Showing(m.vsPlay)) << "the user's match waits on the versus page";
    // Put away, then back out to the main menu.
    Press(m.vsBack);
    EXPECT_FALSE(Showing(m.vsPlay));
    Press(m.cupBack);
    EXPECT_EQ(m.menu->NavigateNum, 0);
  }
  GameRun again(dir.path());
  ASSERT_TRUE(again.ReachMenu());
  game::MainMenuHandles& m = again.menu();
  EXPECT_EQ(m.menu->NavigateNum, 5) << "a run left in a cup opens on the bracket";
  ASSERT_TRUE(m.tour->ReadyToPLAY);
  EXPECT_EQ(again.settings().Match_Team_A, teamA);
  EXPECT_EQ(again.settings().Match_Team_B, teamB);
  EXPECT_TRUE(Showing(m.vsPlay));
  EXPECT_EQ(m.tour->Versus_Page->teamA, teamA);
  EXPECT_EQ(m.tour->Versus_Page->teamB, teamB);
}

}  // namespace

namespace {

// Every team of the bracket, the drawn sixteen above all, is a full finger
// tall and no two of a column overlap, in portrait and in landscape.
struct Orientation {
  const char* name;
  bool portrait;
};
class CupTouchTargets : public ::testing::TestWithParam<Orientation> {};

TEST_P(CupTouchTargets, EveryTeamIsAFingerTallAndApartFromItsNeighbours) {
  using Layout = game::CupBracketLayout;
  const bool portrait = GetParam().portrait;
  for (const int teams : {16, 8, 4, 2}) {
    std::vector<Layout::Spot> spots;
    for (int i = 0; i < teams; ++i)
      spots.push_back(portrait ? Layout::PortraitSpot(teams, i) : Layout::LandscapeSpot(teams, i, 384.0f));
    for (std::size_t i = 0; i < spots.size(); ++i) {
      EXPECT_GE(spots[i].height, 96.0f) << teams << " #" << i;
      EXPECT_GE(spots[i].y - spots[i].height * 0.5f, 0.0f) << teams << " #" << i << " starts above the strip";
      for (std::size_t j = i + 1; j < spots.size(); ++j) {
        if (spots[i].x != spots[j].x) continue;
        EXPECT_GE(std::abs(spots[i].y - spots[j].y), 0.5f * (spots[i].height + spots[j].height))
            << teams << " #" << i << " and #" << j;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, CupTouchTargets,
                         ::testing::Values(Orientation{"portrait", true}, Orientation{"landscape", false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(MenuCup, TheDrawnSixteenScrollUpAndDownInAStripTallerThanTheView) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  game::MainMenuHandles& m = run.menu();
  Press(m.play);
  Press(m.cup);
  run.Frames(1);
  Press(m.cupNewGame);
  run.Frames(2);
  game::Tournament_Manager& cup = *m.tour;
  ASSERT_EQ(cup.F16_teams.size(), 16u);
  for (const game::TourIcon& icon : cup.F16_teams)
    EXPECT_GE(icon.root->GetComponent<engine::RectTransform>()->sizeDelta.y, 96.0f);
  ASSERT_NE(cup.scrollView.Get(), nullptr);
  EXPECT_TRUE(cup.scrollView->vertical);
  const engine::RectTransform* strip = cup.contentPos.Get();
  ASSERT_NE(strip, nullptr);
  const game::CupBracketLayout::Spot last = game::CupBracketLayout::PortraitSpot(16, 15);
  EXPECT_GE(strip->sizeDelta.y, last.y + last.height * 0.5f) << "the last drawn team lies inside the strip";
}

}  // namespace
