// The team editor as a player meets it in the menu: its paging, the names it
// starts with, the own team's two names each with its own default, the
// limits of what a name may hold, and renames kept across a restart.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/InputField.h"
#include "shell/MainMenu.h"
#include "team/SpawnPlayer.h"
#include "teammanagement/SpawnCardsForRoster.h"
#include "teammanagement/Team_Editor.h"
#include "tests/scenes/MenuTestKit.h"

namespace game {
namespace {

using menutest::GameRun;
using menutest::Press;

// Each case gives the raw input, a limit counted in code points rather than bytes, and the
// expected result. The accented case keeps three characters in five bytes. "Red Star" with limit 4
// is cut to "Red " and loses the trailing space as well, so the result can be shorter than the
// limit. Input made only of blanks ends up empty.
TEST(CleanName, KeepsPrintableCharactersWithinTheLimit) {
  struct Case {
    const char* typed;
    int limit;
    const char* kept;
  };
  // The literals are split after their hex escapes because an escape takes every hex digit that
  // follows: "\x01B" in one piece would be read as a single character. Bytes that are not valid
  // UTF-8 and control characters, including the two-byte U+0085, drop out while their neighbours
  // stay.
  for (const Case c :
       {Case{"Lions", 14, "Lions"}, Case{"  Lions  ", 14, "Lions"}, Case{"Li\tons\n", 14, "Lions"},
        Case{"A\x01"
             "B\x7f"
             "C",
             14, "ABC"},
        Case{"ABCDEFGHIJKLMNOPQ", 14, "ABCDEFGHIJKLMN"}, Case{"\xc3\xa9l\xc3\xa8ve", 3, "\xc3\xa9l\xc3\xa8"},
        Case{"Bad\xff\xfeName", 14, "BadName"},
        Case{"\xc2\x85"
             "C1",
             14, "C1"},
        Case{"Red Star", 4, "Red"}, Case{"   ", 3, ""}, Case{"", 3, ""}}) {
    EXPECT_EQ(CleanName(c.typed, c.limit), c.kept) << '"' << c.typed << '"';
  }
}

class TeamEditorTest : public menutest::InDataFolder {
 protected:
  static TeamEditorHandles& Editor(GameRun& run) { return run.menu().editTeamsScreen; }
  // The ASSERT macros need a function returning void, and a failure leaves only Open, not the test
  // that called it. The helpers that read DataList and SaveManager are used after the menu has
  // been reached.
  static void Open(GameRun& run) {
    ASSERT_TRUE(run.ReachMenu());
    Press(run.menu().editTeams);
    run.Frames(2);
    ASSERT_TRUE(Editor(run).editor->gameObject()->activeInHierarchy());
  }
  static const TeamData& OwnTeam() { return *DataList::Instance->TeamData[0]; }
  // Names in use are indexed by player id, not by place on the page, so callers go through
  // TeamMates to turn a place into an id.
  static std::string Shown(int id) {
    return SaveManager::Ins->state->edit_name[static_cast<std::size_t>(id)];
  }
};

TEST_F(TeamEditorTest, PagesRoundEveryTeamAndOffersTheTeamNamesOnlyOnTheOwnPage) {
  GameRun run(dir.path());
  Open(run);
  TeamEditorHandles& e = Editor(run);
  const int teams = static_cast<int>(DataList::Instance->TeamData.size());
  EXPECT_EQ(e.editor->TeamName->text(), "MyTeam");
  EXPECT_EQ(e.editor->abbreviation->text(), "MYT");
  EXPECT_TRUE(e.rename->gameObject()->activeSelf());
  const auto& mates = *OwnTeam().TeamMates;
  // Only the first kPlaces team mates have an input on the page; the own team has more than that.
  for (int k = 0; k < Team_Editor::kPlaces; ++k) {
    EXPECT_EQ(e.players[static_cast<std::size_t>(k)]->text(), Shown(mates[static_cast<std::size_t>(k)])) << k;
    EXPECT_EQ(
        e.editor->players_Role[static_cast<std::size_t>(k)]->text(),
        RoleLabel(DataList::Instance->PlayerData[static_cast<std::size_t>(mates[static_cast<std::size_t>(k)])]
                      ->Role));
  }

  // Paging wraps at both ends: from 0 left to teams - 1, then right to 0 again, and once more to
  // 1.
  Press(e.left);
  EXPECT_EQ(e.editor->TeamID, teams - 1) << "left of the own team is the last team";
  EXPECT_EQ(e.editor->TeamName->text(),
            DataList::Instance->TeamData[static_cast<std::size_t>(teams - 1)]->TeamName);
  EXPECT_FALSE(e.rename->gameObject()->activeSelf());
  EXPECT_FALSE(e.teamName->interactable);
  EXPECT_FALSE(e.abbreviation->interactable);
  Press(e.right);
  EXPECT_EQ(e.editor->TeamID, 0) << "right of the last team is the own team";
  EXPECT_TRUE(e.teamName->interactable);
  Press(e.right);
  EXPECT_EQ(e.editor->TeamID, 1);

  // A team with fewer than twelve players shows "--" for the empty places.
  DataList::Instance->TeamData[1]->TeamMates = std::vector<int>{20, 21, 22};
  // The roster was swapped directly in the data, so the page has to be redrawn by hand. With three
  // mates, places 0 to 2 are filled and place 3 is the first empty one.
  e.editor->TeamUpdate();
  EXPECT_EQ(e.editor->players_placeholder[2]->text(), DataList::Instance->PlayerData[22]->Surname);
  EXPECT_EQ(e.editor->players_placeholder[3]->text(), Team_Editor::kNoPlayer);
  EXPECT_EQ(e.editor->players_Role[3]->text(), "");
  EXPECT_FALSE(e.players[3]->interactable);
  e.players[3]->SetText("Ghost");
  e.editor->Input_New_Name(3);  // nobody there: nothing happens
  EXPECT_EQ(e.players[3]->text(), "Ghost");
}

// The cases share one run, so each starts from the names the previous one left. The second starts
// with "Lions" and clears the name: the result is "MyTeam", which shows that an empty input brings
// back the default and not the last name.
TEST_F(TeamEditorTest, EachTeamNameInputKeepsItsOwnDefaultOnly) {
  struct Case {
    const char* name;
    const char* shortName;
    const char* keptName;
    const char* keptShort;
  };
  GameRun run(dir.path());
  Open(run);
  TeamEditorHandles& e = Editor(run);
  for (const Case c : {Case{"Lions", "LIO", "Lions", "LIO"}, Case{"", "LIO", "MyTeam", "LIO"},
                       Case{"Lions", "", "Lions", "MYT"}, Case{"", "", "MyTeam", "MYT"},
                       Case{"  \t", " x ", "MyTeam", "x"}}) {
    Press(e.rename);
    // The inputs start with the names in use, so confirming at once changes nothing.
    EXPECT_EQ(e.teamName->text(), OwnTeam().TeamName);
    EXPECT_EQ(e.abbreviation->text(), OwnTeam().ShortCutName);
    e.teamName->SetText(c.name);
    e.abbreviation->SetText(c.shortName);
    // OK closes the panel and has to update the team data, the saved settings and the page title
    // together.
    Press(e.ok);
    EXPECT_FALSE(e.editor->EditPanel->activeSelf());
    EXPECT_EQ(OwnTeam().TeamName, c.keptName) << c.name << "/" << c.shortName;
    EXPECT_EQ(OwnTeam().ShortCutName, c.keptShort) << c.name << "/" << c.shortName;
    EXPECT_EQ(run.settings().MyTeam_Name, c.keptName);
    EXPECT_EQ(run.settings().MyTeam_abbreviation, c.keptShort);
    EXPECT_EQ(e.editor->TeamName->text(), c.keptName);
  }
  // Set from outside the keyboard, too long and with a line break: the field
  // holds fourteen code points, the line break among them, and that goes.
  Press(e.rename);
  // "Northern" is 8, the line break the 9th, and "Light" fills up to 14; removing the break
  // afterwards leaves 13. Cleaning before cutting would have let the "s" in.
  e.teamName->SetText("Northern\nLights Volley Club");
  e.abbreviation->SetText("NLVC");
  Press(e.ok);
  EXPECT_EQ(OwnTeam().TeamName, "NorthernLight");
  EXPECT_EQ(OwnTeam().ShortCutName, "NLV");
  EXPECT_EQ(run.menu()
                .rosterScreen.roster->transform()
                ->Find("LineUpPanel/Title")
                ->gameObject()
                ->GetComponent<engine::Text>()
                ->text(),
            "NorthernLight Roster");
  // CANCEL changes nothing.
  Press(e.rename);
  e.teamName->SetText("Other");
  Press(e.cancel);
  EXPECT_EQ(OwnTeam().TeamName, "NorthernLight");
}

TEST_F(TeamEditorTest, TypedNamesStopAtTheirLimits) {
  GameRun run(dir.path());
  Open(run);
  TeamEditorHandles& e = Editor(run);
  EXPECT_EQ(e.teamName->characterLimit, Team_Editor::kTeamNameLimit);
  EXPECT_EQ(e.abbreviation->characterLimit, Team_Editor::kAbbreviationLimit);
  for (engine::InputField* input : e.players) EXPECT_EQ(input->characterLimit, Team_Editor::kPlayerNameLimit);
  const int first = (*OwnTeam().TeamMates)[0];
  // "Alexandrovna" is exactly twelve characters, so the hyphen and all after it go. The stored
  // name and the input must agree afterwards.
  e.players[0]->SetText("Alexandrovna-Petrova\x01");
  e.editor->Input_New_Name(0);
  EXPECT_EQ(Shown(first), "Alexandrovna");
  EXPECT_EQ(e.players[0]->text(), "Alexandrovna");
}

TEST_F(TeamEditorTest, AnEmptyPlayerNameAndTheDefaultsBringBackTheSurnames) {
  GameRun run(dir.path());
  Open(run);
  TeamEditorHandles& e = Editor(run);
  const auto& mates = *OwnTeam().TeamMates;
  const auto surname = [](int id) {
    return DataList::Instance->PlayerData[static_cast<std::size_t>(id)]->Surname;
  };
  e.players[0]->SetText("Zed");
  e.editor->Input_New_Name(0);
  // This rename is left in place until the defaults are pressed, so that reset has a changed name
  // on the page to undo as well as one off it.
  e.players[1]->SetText("Ya");
  e.editor->Input_New_Name(1);
  EXPECT_EQ(Shown(mates[0]), "Zed");
  e.players[0]->SetText("");
  e.editor->Input_New_Name(0);
  EXPECT_EQ(Shown(mates[0]), surname(mates[0]));
  EXPECT_EQ(e.players[0]->text(), surname(mates[0])) << "the input shows the name in use";

  Press(e.rename);
  e.teamName->SetText("Lions");
  Press(e.ok);
  // The thirteenth and fourteenth players are not on the page, and get their surnames back too.
  SaveManager::Ins->state->edit_name[static_cast<std::size_t>(mates[13])] = "Far";
  Press(e.defaults);
  // Covers the whole roster, including ids that never had an input on the page.
  for (int id : mates) EXPECT_EQ(Shown(id), surname(id));
  EXPECT_EQ(OwnTeam().TeamName, "MyTeam");
  EXPECT_EQ(OwnTeam().ShortCutName, "MYT");
  EXPECT_EQ(run.settings().MyTeam_Name, "MyTeam");
}

TEST_F(TeamEditorTest, RenamesAreKeptThroughARestart) {
  // Fixed outside the block because the id is needed after the first run is gone; the assertion at
  // the block's end confirms it is the own team's first mate.
  const int first = 0;
  {
    GameRun run(dir.path());
    Open(run);
    TeamEditorHandles& e = Editor(run);
    e.players[0]->SetText("Zed");
    e.editor->Input_New_Name(0);
    Press(e.rename);
    e.teamName->SetText("Lions");
    e.abbreviation->SetText("LIO");
    Press(e.ok);
    ASSERT_EQ((*OwnTeam().TeamMates)[0], first);
  }
  // The first run is destroyed before this one starts, and the two share only the data folder, so
  // the names below must have come from what was saved there.
  GameRun again(dir.path());
  ASSERT_TRUE(again.ReachMenu());
  EXPECT_EQ(Shown(first), "Zed");
  EXPECT_EQ(OwnTeam().TeamName, "Lions");
  EXPECT_EQ(OwnTeam().ShortCutName, "LIO");
  // Before the editor was ever opened in this run.
  EXPECT_EQ(again.menu()
                .rosterScreen.roster->transform()
                ->Find("LineUpPanel/Title")
                ->gameObject()
                ->GetComponent<engine::Text>()
                ->text(),
            "Lions Roster");
  // The instance is tested for null before SpawnDone is read, since the condition may be checked
  // before it exists.
  ASSERT_TRUE(again.RunUntil([] { return SpawnPlayer::Instance && SpawnPlayer::Instance->SpawnDone; }));
  // Must stop the test when empty, as the next line reads element 0. The rename has to reach the
  // spawned player's object name too, not just the menu.
  ASSERT_FALSE(SpawnPlayer::Instance->P1.empty());
  EXPECT_EQ(SpawnPlayer::Instance->P1[0]->name(), "Zed");
}

}  // namespace
}  // namespace game
