// Defaults of freshly made records, the enumeration numbers and the league line order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "data/DataEnums.h"
#include "data/GameData.h"
#include "data/ItemData.h"
#include "data/League_Team.h"
#include "data/PlayerData.h"
#include "data/Score.h"
#include "data/TeamData.h"

namespace game {
namespace {

// `holds` is a closure that looks at a record owned by the test, so a case must not outlive that
// record.
struct DefaultCase {
  const char* field;
  std::function<bool()> holds;
};

// EXPECT does not stop the loop, so one run lists every field whose default is wrong, by name.
void ExpectAll(const std::vector<DefaultCase>& cases) {
  for (const auto& c : cases) EXPECT_TRUE(c.holds()) << c.field;
}

TEST(DataRecordDefaults, GameData) {
  const GameData g;
  // The parentheses matter: they make twelve elements of -1, whereas braces would make a list of
  // the two numbers 12 and -1.
  const std::vector<int> twelveEmpty(12, -1);
  // The closures hold `g` by reference. That works because ExpectAll calls them all before it
  // returns, while `g` is still alive.
  ExpectAll({
      {"SaveName", [&] { return g.SaveName.empty(); }},
      {"TotalGamePoints", [&] { return g.TotalGamePoints == 11; }},
      {"TotalGameSets", [&] { return g.TotalGameSets == 5; }},
      {"current_Stage", [&] { return g.current_Stage == 0; }},
      {"tutorial_On", [&] { return g.tutorial_On; }},
      {"Subs_rule", [&] { return g.Subs_rule; }},
      {"P1_Defend_Assist_Mode", [&] { return g.P1_Defend_Assist_Mode; }},
      {"P1_Block_Assist_Mode", [&] { return g.P1_Block_Assist_Mode; }},
      {"P1_SpikePanel_Mode", [&] { return !g.P1_SpikePanel_Mode; }},
      {"language", [&] { return g.language == Language::Eng; }},
      {"gameMode", [&] { return g.gameMode == GameMode::Friendy; }},
      {"Difficulty", [&] { return g.Difficulty == 1; }},
      {"graphic_detail", [&] { return g.graphic_detail == 0; }},
      {"Audio_MusicLevel", [&] { return g.Audio_MusicLevel == 0.0f; }},
      {"Audio_SFXLevel", [&] { return g.Audio_SFXLevel == 0.0f; }},
      {"MyTeam_Name", [&] { return g.MyTeam_Name.empty(); }},
      {"MyTeam_abbreviation", [&] { return g.MyTeam_abbreviation.empty(); }},
      {"Is2playGame", [&] { return !g.Is2playGame; }},
      {"TwoplayScreenMode", [&] { return g.TwoplayScreenMode == 0; }},
      {"P2_Defend_Assist_Mode", [&] { return g.P2_Defend_Assist_Mode; }},
      {"P2_Block_Assist_Mode", [&] { return g.P2_Block_Assist_Mode; }},
      {"P2_SpikePanel_Mode", [&] { return !g.P2_SpikePanel_Mode; }},
      {"GameSet", [&] { return g.GameSet == 1; }},
      {"P1_TimeOut", [&] { return g.P1_TimeOut == 2; }},
      {"P2_TimeOut", [&] { return g.P2_TimeOut == 2; }},
      {"P1_LineUps", [&] { return g.P1_LineUps == twelveEmpty; }},
      {"P2_LineUps", [&] { return g.P2_LineUps == twelveEmpty; }},
      {"P1_Team", [&] { return g.P1_Team == -1; }},
      {"P2_Team", [&] { return g.P2_Team == -1; }},
      {"P1Control", [&] { return g.P1Control; }},
      {"P2Control", [&] { return !g.P2Control; }},
      {"P1JerseyHome", [&] { return g.P1JerseyHome; }},
      {"P2JerseyHome", [&] { return !g.P2JerseyHome; }},
      {"P1_subsTime", [&] { return g.P1_subsTime == 6; }},
      {"P2_subsTime", [&] { return g.P2_subsTime == 6; }},
      {"GameSet_Started", [&] { return !g.GameSet_Started; }},
      {"LineUps_Reset", [&] { return g.LineUps_Reset; }},
      {"P1_Tour_Team", [&] { return g.P1_Tour_Team == -1; }},
      {"P2_Tour_Team", [&] { return g.P2_Tour_Team == -1; }},
      {"Match_Team_A", [&] { return g.Match_Team_A == 0; }},
      {"Match_Team_B", [&] { return g.Match_Team_B == 0; }},
      {"Tour_F16_teams", [&] { return !g.Tour_F16_teams.has_value(); }},
      {"Tour_F8_teams", [&] { return !g.Tour_F8_teams.has_value(); }},
      {"Tour_F4_teams", [&] { return !g.Tour_F4_teams.has_value(); }},
      {"Tour_F2_teams", [&] { return !g.Tour_F2_teams.has_value(); }},
      {"Champion", [&] { return !g.Champion.has_value(); }},
      {"LastOpenTime", [&] { return g.LastOpenTime == 0; }},
  });
}

TEST(DataRecordDefaults, PlayerData) {
  // These values are also what a player loaded from a file gets for each member the file leaves
  // out, so changing a default changes such players as well.
  const PlayerData p;
  ExpectAll({
      {"Image", [&] { return p.Image.empty(); }},
      {"ID", [&] { return p.ID == 0; }},
      {"Surname", [&] { return p.Surname.empty(); }},
      {"Name", [&] { return p.Name.empty(); }},
      {"Number", [&] { return p.Number == 0; }},
      {"Capital", [&] { return !p.Capital; }},
      {"FlagImage", [&] { return p.FlagImage.empty(); }},
      {"national", [&] { return p.national == National::Argentina; }},
      {"hairStyle", [&] { return p.hairStyle == 0; }},
      {"hairColor",
       [&] {
         return p.hairColor == ColorF{0, 0, 0, 255};
       }},
      {"SkinColorType", [&] { return p.SkinColorType == 0; }},
      {"face", [&] { return p.face == 0; }},
      {"Role", [&] { return p.Role == PlayerData::RolePos::H; }},
      {"leftHand", [&] { return p.leftHand; }},
      {"health", [&] { return p.health == 100; }},
      {"reactionSpeed", [&] { return p.reactionSpeed == 1.5f; }},
      {"servePower", [&] { return p.servePower == 45; }},
      {"bumpPower", [&] { return p.bumpPower == 45; }},
      {"tossPower", [&] { return p.tossPower == 45; }},
      {"attackPower", [&] { return p.attackPower == 45; }},
      {"blockPower", [&] { return p.blockPower == 45; }},
      {"Qualified_LV_MyTeam", [&] { return p.Qualified_LV_MyTeam == 99; }},
      {"DefaultItems", [&] { return p.DefaultItems == std::vector<int>(6, 0); }},
  });
}

TEST(DataRecordDefaults, TeamData) {
  // The default roster is the ten players 0 to 9 and not an empty list. A team file without
  // TeamMates therefore names ten players, and all of them must exist for the content check to
  // pass.
  const TeamData t;
  ExpectAll({
      {"Flag_Image", [&] { return t.Flag_Image.empty(); }},
      {"Jersey_Home", [&] { return t.Jersey_Home.empty(); }},
      {"Jersey_Away", [&] { return t.Jersey_Away.empty(); }},
      {"ID", [&] { return t.ID == 0; }},
      {"Ranking", [&] { return t.Ranking == 0; }},
      {"national", [&] { return t.national == National::Argentina; }},
      {"TeamName", [&] { return t.TeamName.empty(); }},
      {"ShortCutName", [&] { return t.ShortCutName.empty(); }},
      {"Jersey_Home_Color",
       [&] {
         return t.Jersey_Home_Color == Color32{0, 0, 0, 255};
       }},
      {"Jersey_Away_Color",
       [&] {
         return t.Jersey_Away_Color == Color32{0, 0, 0, 255};
       }},
      {"TeamMates", [&] { return t.TeamMates == std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}; }},
  });
}

TEST(DataRecordDefaults, ItemData) {
  // A new item is a plain one of Level 0, a pair the content check rejects, so a usable plain item
  // has to set its Level. Its list of roles is absent, which is a different state from an empty
  // list.
  const ItemData i;
  ExpectAll({
      {"Icon_Image", [&] { return i.Icon_Image.empty(); }},
      {"Map_Image", [&] { return i.Map_Image.empty(); }},
      {"IconColor",
       [&] {
         return i.IconColor == ColorF{0, 0, 0, 255};
       }},
      {"ID", [&] { return i.ID == 0; }},
      {"Cost", [&] { return i.Cost == 0; }},
      {"Type", [&] { return i.Type == 0; }},
      {"superType", [&] { return i.superType == ItemData::SuperType::NonSuperType; }},
      {"itemForRoles", [&] { return !i.itemForRoles.has_value(); }},
      {"Name", [&] { return i.Name.empty(); }},
      {"Level", [&] { return i.Level == 0; }},
      {"QTY", [&] { return i.QTY == 0; }},
      {"UnlockLevel", [&] { return i.UnlockLevel == 0; }},
      {"ServePowerADD", [&] { return i.ServePowerADD == 0; }},
      {"BumpPowerADD", [&] { return i.BumpPowerADD == 0; }},
      {"TossPowerADD", [&] { return i.TossPowerADD == 0; }},
      {"AttackPowerADD", [&] { return i.AttackPowerADD == 0; }},
      {"BlockPowerADD", [&] { return i.BlockPowerADD == 0; }},
  });
}

TEST(DataRecordDefaults, ScoreAndLeagueLineStartAtZero) {
  EXPECT_EQ(Score{}, (Score{0, 0, 0, 0, 0}));
  const League_Team line;
  EXPECT_EQ(line, (League_Team{0, 0, 0, 0, 0, 0}));
  // With no sets played, the share would be zero divided by zero. The result must be a plain 0,
  // because a NaN would compare as neither smaller nor larger and upset the table order.
  EXPECT_EQ(line.Ratio(), 0.0f);
}

TEST(DataEnums, StoredNumbersAndNames) {
  // The numbers are pinned by samples from each enumeration. Adding a value in the middle would
  // shift those after it, and a number stored earlier would then mean something else.
  EXPECT_EQ(static_cast<int>(GameMode::League), 3);
  EXPECT_EQ(static_cast<int>(Language::Japan), 4);
  EXPECT_EQ(static_cast<int>(National::MyTeam), 8);
  EXPECT_EQ(static_cast<int>(National::Peru), 34);
  EXPECT_EQ(static_cast<int>(National::Belgium), 31);
  EXPECT_EQ(static_cast<int>(RolePos::L), 4);
  EXPECT_EQ(static_cast<int>(SuperType::SuperServe), 5);
  // The sizes are checked while compiling: one byte for the first three types, four for the other
  // two.
  static_assert(sizeof(GameMode) == 1 && sizeof(Language) == 1 && sizeof(National) == 1);
  static_assert(sizeof(RolePos) == 4 && sizeof(SuperType) == 4);

  EXPECT_EQ(EnumName(National::RepublicOfKorea), "RepublicOfKorea");
  EXPECT_EQ(EnumName(National::Peru), "Peru");
  EXPECT_EQ(EnumName(GameMode::Friendy), "Friendy");
  EXPECT_EQ(EnumName(SuperType::SuperBlock), "SuperBlock");
  // 35 is one past Peru and has no name. The result is an empty string, so a caller can tell an
  // unknown number from a known one.
  EXPECT_EQ(EnumName(static_cast<National>(35)), "");
}

TEST(DataEnums, RoleNamesAndCourtLabels) {
  struct Case {
    RolePos role;
    const char* name;
    const char* label;
  };
  // The name and the court label differ only for H, shown as "OH", and M, shown as "MB". The other
  // three roles use the same letter for both.
  for (const Case& c : {Case{RolePos::H, "H", "OH"}, Case{RolePos::M, "M", "MB"}, Case{RolePos::R, "R", "R"},
                        Case{RolePos::S, "S", "S"}, Case{RolePos::L, "L", "L"}}) {
    EXPECT_EQ(EnumName(c.role), c.name);
    EXPECT_EQ(RoleLabel(c.role), c.label);
  }
  // Both sides of the range are tried, as a role is a four-byte number that may also be negative.
  // Neither may read outside the known labels.
  EXPECT_EQ(RoleLabel(static_cast<RolePos>(7)), "");
  EXPECT_EQ(RoleLabel(static_cast<RolePos>(-1)), "");
}

League_Team Line(int pts, int wins, int setWin, int setLost) {
  // The ID and the fourth number stay 0, since the cases below depend only on points, wins and
  // sets. The order of the values must follow the order of the fields in League_Team.
  return League_Team{0, pts, wins, 0, setWin, setLost};
}

TEST(LeagueTeam, RatioIsShareOfSetsWon) {
  struct Case {
    int setWin, setLost;
    float ratio;
  };
  // The ratio is sets won divided by all sets played, not won against lost: 3 won and 1 lost gives
  // 3 / 4 = 0.75. Without any sets it is 0. The comparison allows for rounding, which 1 / 3 needs.
  for (const Case& c :
       {Case{0, 0, 0.0f}, Case{3, 1, 0.75f}, Case{0, 5, 0.0f}, Case{6, 0, 1.0f}, Case{1, 2, 1.0f / 3}})
    EXPECT_FLOAT_EQ(Line(0, 0, c.setWin, c.setLost).Ratio(), c.ratio) << c.setWin << ":" << c.setLost;
}

TEST(LeagueTeam, CompareToOrdersByPointsThenWinsThenRatio) {
  struct Case {
    const char* what;
    League_Team a, b;
    // Negative means that `a` stands above `b` in the table, so the better line counts as the
    // smaller one.
    int expected;  // sign of a.CompareTo(b)
  };
  // Where a higher rule decides, the lower ones often point the other way. In the first case 9
  // points beat 6, although the other line has more wins and a ratio of 1 against 0. Where only
  // the ratio is left, 6:2 gives 0.75 and beats 6:3 with about 0.67, while 2:1 and 4:2 are equal.
  const std::vector<Case> cases{
      {"more points first", Line(9, 1, 0, 9), Line(6, 3, 9, 0), -1},
      {"fewer points after", Line(3, 3, 9, 0), Line(4, 0, 0, 0), 1},
      {"level points, more wins first", Line(6, 3, 1, 5), Line(6, 2, 9, 0), -1},
      {"level points and wins, better ratio first", Line(6, 2, 6, 2), Line(6, 2, 6, 3), -1},
      {"worse ratio after", Line(6, 2, 2, 6), Line(6, 2, 6, 2), 1},
      {"no sets played against some sets won", Line(0, 0, 0, 0), Line(0, 0, 1, 3), 1},
      {"fully level lines are equal", Line(6, 2, 6, 3), Line(6, 2, 6, 3), 0},
      {"equal ratio from different sets", Line(6, 2, 2, 1), Line(6, 2, 4, 2), 0},
      {"both without sets", Line(0, 0, 0, 0), Line(0, 0, 0, 0), 0},
  };
  for (const auto& c : cases) {
    // Only the sign of the result is promised, so it is reduced to -1, 0 or 1 before comparing. A
    // result of 5 would count as 1.
    const int sign = (c.a.CompareTo(c.b) > 0) - (c.a.CompareTo(c.b) < 0);
    EXPECT_EQ(sign, c.expected) << c.what;
    // Swapping the lines must turn the sign round, and leave 0 as 0. A sort relies on this: if
    // both lines claimed to come first, the order would be undefined.
    const int back = (c.b.CompareTo(c.a) > 0) - (c.b.CompareTo(c.a) < 0);
    EXPECT_EQ(back, -c.expected) << c.what << " (reversed)";
  }
}

TEST(LeagueTeam, SortingWithCompareToGivesTableOrder) {
  // Teams 2 and 4 lead with 9 and 6 points. Teams 1 and 3 are level on 3 points and 1 win, so the
  // sets decide: 5 of 11 is about 0.45 and beats 4 of 10. Team 3 therefore has to move ahead of
  // team 1, which stands before it in the input.
  std::vector<League_Team> table{
      {1, 3, 1, 2, 4, 6}, {2, 9, 3, 0, 9, 2}, {3, 3, 1, 2, 5, 6}, {4, 6, 2, 1, 7, 5}};
  // The test is "less than 0" and not "at most 0", because a sort needs equal lines to be before
  // neither. The stable sort then keeps such lines in their input order.
  std::stable_sort(table.begin(), table.end(),
                   [](const League_Team& a, const League_Team& b) { return a.CompareTo(b) < 0; });
  std::vector<int> order;
  for (const auto& line : table) order.push_back(line.ID);
  EXPECT_EQ(order, (std::vector<int>{2, 4, 3, 1}));
}

}  // namespace
}  // namespace game
