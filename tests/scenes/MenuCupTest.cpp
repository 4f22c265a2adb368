// The cup in the menu scene of a whole game run: reached from the mode set,
// its buttons as a new player meets them, and, after a restart in a cup,
// the menu opening straight on the bracket with the same pending match.
#include <gtest/gtest.h>

#include "MenuTestKit.h"
#include "competitions/Tour_team_button_manager.h"
#include "competitions/Tournament_Manager.h"
#include "competitions/Versus_page_Manager.h"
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
