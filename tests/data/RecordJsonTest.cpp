// JSON form of the records: field order, round trips, partial application,
// unknown members, absent and empty lists, and refusals that leave a record alone.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/GameDataJson.h"
#include "data/RecordJson.h"

namespace game {
namespace {

using nlohmann::ordered_json;

// Literal JSON and hand-filled records go through the writers and appliers, and the results are
// compared as whole records, so a field changed by accident shows up as well as the one under
// test. GameDataToJson and RecordToJson turn a record into text. ApplyGameDataJson and
// ApplyRecordJson lay text over a record that already exists and return false with a message when
// they refuse it, while ApplyRecordJsonMembers takes the good members and lists the bad ones. The
// tests share no state: they build their own records, many from ChangedGameData. Key order is
// checked by parsing with ordered_json, since plain nlohmann::json sorts members by name and would
// hide a wrong order.
std::vector<std::string> KeysOf(const std::string& text) {
  const auto j = ordered_json::parse(text);
  std::vector<std::string> keys;
  for (const auto& [key, value] : j.items()) keys.push_back(key);
  return keys;
}

// The lists are compared as vectors, so a field that is added, dropped, renamed or moved fails
// here until the expected list follows it.
TEST(RecordJson, GameDataMembersAreTheFieldsInDeclaredOrder) {
  const std::vector<std::string> expected{"SaveName",
                                          "TotalGamePoints",
                                          "TotalGameSets",
                                          "current_Stage",
                                          "tutorial_On",
                                          "Subs_rule",
                                          "P1_Defend_Assist_Mode",
                                          "P1_Block_Assist_Mode",
                                          "P1_SpikePanel_Mode",
                                          "language",
                                          "gameMode",
                                          "Difficulty",
                                          "graphic_detail",
                                          "Audio_MusicLevel",
                                          "Audio_SFXLevel",
                                          "MyTeam_Name",
                                          "MyTeam_abbreviation",
                                          "Is2playGame",
                                          "TwoplayScreenMode",
                                          "P2_Defend_Assist_Mode",
                                          "P2_Block_Assist_Mode",
                                          "P2_SpikePanel_Mode",
                                          "GameSet",
                                          "P1_TimeOut",
                                          "P2_TimeOut",
                                          "P1_LineUps",
                                          "P2_LineUps",
                                          "P1_Team",
                                          "P2_Team",
                                          "P1Control",
                                          "P2Control",
                                          "P1JerseyHome",
                                          "P2JerseyHome",
                                          "P1_subsTime",
                                          "P2_subsTime",
                                          "GameSet_Started",
                                          "LineUps_Reset",
                                          "P1_Tour_Team",
                                          "P2_Tour_Team",
                                          "Match_Team_A",
                                          "Match_Team_B",
                                          "Tour_F16_teams",
                                          "Tour_F8_teams",
                                          "Tour_F4_teams",
                                          "Tour_F2_teams",
                                          "Champion",
                                          "LastOpenTime"};
  // Guards the list above against a slip in editing, before it is used to judge the writer.
  ASSERT_EQ(expected.size(), 47u);
  // A default record is enough, because a list that was never set is still written, as null, and
  // so keeps its key.
  EXPECT_EQ(KeysOf(GameDataToJson(GameData{})), expected);
}

// League_Team has a Ratio() method but no such key in its list: the value is worked out from the
// stored fields and is not written.
TEST(RecordJson, OtherRecordsWriteTheirFieldsInDeclaredOrder) {
  struct Case {
    const char* record;
    std::string json;
    std::vector<std::string> keys;
  };
  const std::vector<Case> cases{
      {"PlayerData", RecordToJson(PlayerData{}), {"Image",         "ID",
                                                  "Surname",       "Name",
                                                  "Number",        "Capital",
                                                  "FlagImage",     "national",
                                                  "hairStyle",     "hairColor",
                                                  "SkinColorType", "face",
                                                  "Role",          "leftHand",
                                                  "health",        "reactionSpeed",
                                                  "servePower",    "bumpPower",
                                                  "tossPower",     "attackPower",
                                                  "blockPower",    "Qualified_LV_MyTeam",
                                                  "DefaultItems"}},
      {"TeamData",
       RecordToJson(TeamData{}),
       {"Flag_Image", "Jersey_Home", "Jersey_Away", "ID", "Ranking", "national", "TeamName", "ShortCutName",
        "Jersey_Home_Color", "Jersey_Away_Color", "TeamMates"}},
      {"ItemData",
       RecordToJson(ItemData{}),
       {"Icon_Image", "Map_Image", "IconColor", "ID", "Cost", "Type", "superType", "itemForRoles", "Name",
        "Level", "QTY", "UnlockLevel", "ServePowerADD", "BumpPowerADD", "TossPowerADD", "AttackPowerADD",
        "BlockPowerADD"}},
      {"Score", RecordToJson(Score{}), {"GameIndex", "TeamA_ID", "Score_A", "Score_B", "TeamB_ID"}},
      {"League_Team",
       RecordToJson(League_Team{}),
       {"ID", "Pts", "Match_Win", "Match_Lost", "Set_Win", "Set_Lost"}},
  };
  // EXPECT rather than ASSERT lets the loop go on after a mismatch, and the record's name tells
  // which case failed.
  for (const auto& c : cases) EXPECT_EQ(KeysOf(c.json), c.keys) << c.record;
}

TEST(RecordJson, ValuesAreWrittenInTheirPlainForms) {
  GameData g;
  g.gameMode = GameMode::League;
  // Enums are written as their numbers. League and Italy both happen to be 3, so the two checks
  // below expect the same value from different types.
  g.language = Language::Italy;
  // -12.5 has an exact binary form, so it can be compared as a number. The 0.1f on the next line
  // has none, which is why its written digits are compared instead.
  g.Audio_MusicLevel = -12.5f;
  g.Audio_SFXLevel = 0.1f;
  // Far beyond the range of a 32-bit integer, so a writer that narrowed the value would be caught.
  g.LastOpenTime = 638400000000000000LL;
  // Set but empty, while Tour_F16_teams is left unset. The first must be written as [] and the
  // second as null.
  g.Tour_F2_teams = std::vector<int>{};
  const auto j = ordered_json::parse(GameDataToJson(g));
  EXPECT_EQ(j["gameMode"], 3);
  EXPECT_EQ(j["language"], 3);
  EXPECT_TRUE(j["tutorial_On"].is_boolean());
  EXPECT_EQ(j["Audio_MusicLevel"], -12.5);
  EXPECT_EQ(j["Audio_SFXLevel"].dump(), "0.1");  // shortest digits, not 0.10000000149011612
  EXPECT_EQ(j["LastOpenTime"], 638400000000000000LL);
  // The default line-up is twelve entries of -1, not an absent list.
  EXPECT_EQ(j["P1_LineUps"], ordered_json(std::vector<int>(12, -1)));
  EXPECT_TRUE(j["Tour_F16_teams"].is_null());
  EXPECT_TRUE(j["Tour_F2_teams"].is_array());
  EXPECT_TRUE(j["Tour_F2_teams"].empty());
  EXPECT_EQ(j["SaveName"], "");

  PlayerData p;
  p.Role = RolePos::L;
  // Quarters are exact in binary, so the channels can be compared with the parsed text without a
  // tolerance.
  p.hairColor = {0.25f, 0.5f, 0.75f, 1};
  p.Image = "Snapshot/PhotoID_12";
  const auto pj = ordered_json::parse(RecordToJson(p));
  EXPECT_EQ(pj["Role"], 4);
  EXPECT_EQ(pj["Image"], "Snapshot/PhotoID_12");
  EXPECT_EQ(pj["hairColor"], ordered_json::parse(R"({"r":0.25,"g":0.5,"b":0.75,"a":1.0})"));

  TeamData t;
  t.Jersey_Home_Color = {200, 16, 46, 255};
  EXPECT_EQ(ordered_json::parse(RecordToJson(t))["Jersey_Home_Color"],
            ordered_json::parse(R"({"r":200,"g":16,"b":46,"a":255})"));

  ItemData i;
  // A list of enums is written as a list of numbers, here 3 for S and 4 for L.
  i.itemForRoles = std::vector<RolePos>{RolePos::S, RolePos::L};
  EXPECT_EQ(ordered_json::parse(RecordToJson(i))["itemForRoles"], ordered_json::parse("[3,4]"));
}

// Builds the same record on each call, so a test can change one copy and call again for the
// untouched one. The values are chosen to be awkward: an absent list, an empty one, a line-up of
// eight instead of twelve, -1 entries, negative levels and a time close to the top of the 64-bit
// range.
GameData ChangedGameData() {
  GameData g;
  g.SaveName = "slot";
  g.TotalGamePoints = 25;
  g.current_Stage = 7;
  g.tutorial_On = false;
  g.language = Language::Japan;
  g.gameMode = GameMode::Cup;
  g.Difficulty = 2;
  g.graphic_detail = -1;
  g.Audio_MusicLevel = -80;
  // Has no exact binary form, so the round trip passes only if enough digits are written to get
  // the same float back.
  g.Audio_SFXLevel = -3.3f;
  g.MyTeam_Name = "Quenza Stars";
  g.MyTeam_abbreviation = "QST";
  g.P1_LineUps = std::vector<int>{3, 1, 4, 1, 5, 9, 2, 6};
  // Absent, in contrast to Tour_F4_teams below, which is present with no entries.
  g.P2_LineUps.reset();
  g.P1_Team = 0;
  g.P2_Team = 14;
  g.P2Control = true;
  g.Tour_F16_teams = std::vector<int>{0, 3, 5, 7, 9, 11, 13, 15, 1, 2, 4, 6, 8, 10, 12, 14};
  g.Tour_F8_teams = std::vector<int>{-1, 5, 9, 13, 1, 4, 8, 12};
  g.Tour_F4_teams = std::vector<int>{};
  g.Champion = std::vector<int>{-1};
  // Just under the signed 64-bit limit of about 9.22e18, so it must be carried as a full 64-bit
  // integer.
  g.LastOpenTime = 9'000'000'000'000'000'000LL;
  return g;
}

TEST(RecordJson, GameDataRoundTripsThroughText) {
  const GameData original = ChangedGameData();
  GameData read;
  std::string error;
  // Reads into a default record, so a field the writer left out would keep its default and break
  // the comparison where the original differs.
  ASSERT_TRUE(ApplyGameDataJson(read, GameDataToJson(original), &error)) << error;
  EXPECT_EQ(read, original);
  EXPECT_FALSE(read.P2_LineUps.has_value());
  // Must stop the test on failure, because the next line dereferences the optional.
  ASSERT_TRUE(read.Tour_F4_teams.has_value());
  EXPECT_TRUE(read.Tour_F4_teams->empty());
}

// Each record is written, read into a default one and compared whole. That covers the kinds of
// field the settings test lacks: colours, role lists and player attributes.
TEST(RecordJson, ContentRecordsRoundTrip) {
  PlayerData p;
  p.Image = "Snapshot/PhotoID_40";
  p.ID = 40;
  p.Surname = "Marchetti";
  p.Name = "Giulia";
  p.Number = 17;
  p.Capital = true;
  p.national = National::Italy;
  p.hairColor = {0.1f, 0.2f, 0.3f, 1};
  p.Role = RolePos::S;
  p.leftHand = false;
  p.reactionSpeed = 1.25f;
  p.tossPower = 91;
  p.Qualified_LV_MyTeam = 3;
  // Mixes -1 with real numbers, so entries that were dropped or shifted along would show.
  p.DefaultItems = std::vector<int>{-1, 5, -1, 7, -1, 9};
  PlayerData p2;
  ASSERT_TRUE(ApplyRecordJson(p2, RecordToJson(p, 2)));
  EXPECT_EQ(p2, p);

  TeamData t;
  t.ID = 6;
  t.TeamName = "Italy";
  t.ShortCutName = "ITA";
  t.national = National::Italy;
  t.Jersey_Away_Color = {255, 255, 255, 255};
  t.TeamMates = std::vector<int>{74, 75, 76, 77, 78, 79};
  TeamData t2;
  ASSERT_TRUE(ApplyRecordJson(t2, RecordToJson(t)));
  EXPECT_EQ(t2, t);

  ItemData i;
  i.ID = 3;
  i.Type = 0;
  i.superType = SuperType::SuperBlock;
  i.itemForRoles = std::vector<RolePos>{RolePos::M, RolePos::R};
  i.Level = 0;
  i.BlockPowerADD = 4;
  ItemData i2;
  ASSERT_TRUE(ApplyRecordJson(i2, RecordToJson(i)));
  EXPECT_EQ(i2, i);

  // Five different values, so two members swapped on the way out or in cannot cancel out unseen.
  const Score s{4, 1, 3, 2, 9};
  Score s2;
  ASSERT_TRUE(ApplyRecordJson(s2, RecordToJson(s)));
  EXPECT_EQ(s2, s);
}

TEST(RecordJson, PartialTextLeavesOtherFieldsAlone) {
  GameData g = ChangedGameData();
  const GameData before = g;
  // A member that is not named keeps its value, but one named with null is cleared. Tour_F8_teams
  // held eight entries and must end up absent.
  ASSERT_TRUE(ApplyGameDataJson(g, R"({"Difficulty":0,"P2_Team":3,"Tour_F8_teams":null})"));
  EXPECT_EQ(g.Difficulty, 0);
  EXPECT_EQ(g.P2_Team, 3);
  EXPECT_FALSE(g.Tour_F8_teams.has_value());
  // Built from the copy taken before the call, so the comparison covers the fields that had to
  // stay as well as the three that had to change.
  GameData expected = before;
  expected.Difficulty = 0;
  expected.P2_Team = 3;
  expected.Tour_F8_teams.reset();
  EXPECT_EQ(g, expected);

  GameData fresh;
  // An empty object is valid text that names nothing: the call succeeds and changes nothing.
  ASSERT_TRUE(ApplyGameDataJson(fresh, "{}"));
  EXPECT_EQ(fresh, GameData{});
}

TEST(RecordJson, UnknownMembersAreIgnored) {
  GameData g;
  std::string error;
  // The unknown members hold a number, an object with a list inside and a fraction, and none of
  // them may cause a refusal. The lower-case totalgamepoints carries 5, so a match that ignored
  // case could put 5 where 21 belongs.
  ASSERT_TRUE(ApplyGameDataJson(
      g, R"({"NotAField":12,"TotalGamePoints":21,"nested":{"x":[1,2]},"totalgamepoints":5,"Ratio":0.5})",
      &error))
      << error;
  GameData expected;
  expected.TotalGamePoints = 21;  // member names are matched exactly
  EXPECT_EQ(g, expected);

  League_Team line;
  ASSERT_TRUE(ApplyRecordJson(line, R"({"ID":4,"Set_Win":3,"Set_Lost":1,"Ratio":0.1})"));
  // 3 sets won of 4 played give 0.75, where the text claims 0.1.
  EXPECT_FLOAT_EQ(line.Ratio(), 0.75f);  // the stored ratio is not read back
}

// Checks both directions: the text must give the right state in the record, and that state must
// survive being written and read again.
TEST(RecordJson, AbsentAndEmptyListsStayDistinct) {
  struct Case {
    const char* text;
    bool present;
    std::size_t size;
  };
  for (const Case& c : {Case{R"({"TeamMates":null})", false, 0}, Case{R"({"TeamMates":[]})", true, 0},
                        Case{R"({"TeamMates":[7,8]})", true, 2}}) {
    TeamData t;
    ASSERT_TRUE(ApplyRecordJson(t, c.text)) << c.text;
    EXPECT_EQ(t.TeamMates.has_value(), c.present) << c.text;
    // The absent case has no list to measure, so its size of 0 in the table is not used.
    if (t.TeamMates) {
      EXPECT_EQ(t.TeamMates->size(), c.size) << c.text;
    }
    TeamData back;
    ASSERT_TRUE(ApplyRecordJson(back, RecordToJson(t)));
    EXPECT_EQ(back.TeamMates, t.TeamMates) << c.text;
  }
}

// A string field has no absent state of its own, so null empties it. Surname starts with text to
// show that null overwrites the old value and is not skipped like an unnamed member.
TEST(RecordJson, NullTextReadsAsAbsent) {
  PlayerData p;
  p.Surname = "Kept";
  ASSERT_TRUE(ApplyRecordJson(p, R"({"Surname":null,"Image":null})"));
  EXPECT_TRUE(p.Surname.empty());
  EXPECT_TRUE(p.Image.empty());
}

TEST(RecordJson, PartialColourKeepsOtherChannels) {
  PlayerData p;
  ASSERT_TRUE(ApplyRecordJson(p, R"({"hairColor":{"r":0.5}})"));
  // Only r was named. The other three channels keep what a default PlayerData holds: 0, 0 and 255.
  EXPECT_EQ(p.hairColor, (ColorF{0.5f, 0, 0, 255}));
}

TEST(RecordJson, IntegralFloatsAreAcceptedAsIntegers) {
  GameData g;
  // 15.0 has no fraction, so it may fill an integer field, while 1.5 is refused in the table of
  // bad texts below. The other way round, the integer -20 may fill a float field.
  ASSERT_TRUE(ApplyGameDataJson(g, R"({"TotalGamePoints":15.0,"Audio_SFXLevel":-20})"));
  EXPECT_EQ(g.TotalGamePoints, 15);
  EXPECT_EQ(g.Audio_SFXLevel, -20.0f);
}

// One bad member refuses the whole text. Some cases put a good TotalGamePoints of 21 before the
// bad member, so a reader that wrote fields as it went would leave 21 in place of 25.
TEST(RecordJson, BadTextIsRefusedAndLeavesTheRecordUnchanged) {
  struct Case {
    const char* text;
    const char* mentions;
  };
  // The limits at work: 3000000000 is above the 32-bit maximum of 2147483647, and
  // 18446744073709551615 fits an unsigned 64-bit integer but not a signed one. 1e400 is too large
  // for a double, so the parser itself rejects the text and no member is named. List entries are
  // counted from 0, which makes "x" entry 2.
  const std::vector<Case> cases{
      {"", "not valid JSON"},
      {R"({"TotalGamePoints":21,)", "not valid JSON"},
      {"[1,2,3]", "expected a JSON object"},
      {"42", "expected a JSON object"},
      {R"({"TotalGamePoints":21,"Difficulty":"hard"})", "\"Difficulty\": expected an integer"},
      {R"({"TotalGamePoints":21,"tutorial_On":1})", "\"tutorial_On\": expected true or false"},
      {R"({"gameMode":4})", "\"gameMode\": number out of range"},
      {R"({"language":-1})", "\"language\""},
      {R"({"P1_Team":3000000000})", "\"P1_Team\": number out of range"},
      {R"({"P1_Team":1.5})", "\"P1_Team\": expected an integer"},
      {R"({"P1_LineUps":[1,2,"x"]})", "\"P1_LineUps\": entry 2: expected an integer"},
      {R"({"P1_LineUps":5})", "\"P1_LineUps\": expected an array or null"},
      {R"({"MyTeam_Name":7})", "\"MyTeam_Name\": expected a string"},
      {R"({"Audio_MusicLevel":"loud"})", "\"Audio_MusicLevel\": expected a number"},
      {R"({"LastOpenTime":18446744073709551615})", "\"LastOpenTime\": number out of range"},
      {R"({"Audio_MusicLevel":1e400})", "not valid JSON"},
      {R"({"Difficulty":-1e999})", "not valid JSON"},
  };
  for (const auto& c : cases) {
    GameData g = ChangedGameData();
    std::string error;
    EXPECT_FALSE(ApplyGameDataJson(g, c.text, &error)) << c.text;
    // Looks for a part of the message, so the text around it may change without breaking the test.
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.text << " gave: " << error;
    EXPECT_EQ(g, ChangedGameData()) << c.text;
  }
}

// The forgiving way in: a bad member costs only itself, where ApplyGameDataJson would refuse the
// whole text.
TEST(RecordJson, MemberByMemberKeepsTheGoodMembersAndNamesTheBadOnes) {
  GameData g = ChangedGameData();
  std::vector<std::string> bad;
  // Returns true although three members are bad. A list is taken whole or not at all: the "x" in
  // P1_LineUps means its good entry 1 is not applied either, and the old eight numbers stay.
  ASSERT_TRUE(game::ApplyRecordJsonMembers(
      g,
      R"({"Difficulty":"hard","MyTeam_Name":"Kept","tutorial_On":1,"P1_LineUps":[1,"x"],"TotalGamePoints":5})",
      &bad));
  GameData expected = ChangedGameData();
  expected.MyTeam_Name = "Kept";
  expected.TotalGamePoints = 5;
  EXPECT_EQ(g, expected) << "only the good members are applied";
  // Stops the test if the count is wrong, since the lines below index the list.
  ASSERT_EQ(bad.size(), 3u);
  // rfind with position 0 can match only at the start, so a result of 0 means the entry begins
  // with the name. Difficulty comes first in the text but second here.
  EXPECT_EQ(bad[0].rfind("tutorial_On: ", 0), 0u) << bad[0];  // in declared order
  EXPECT_EQ(bad[1].rfind("Difficulty: ", 0), 0u) << bad[1];
  EXPECT_EQ(bad[2].rfind("P1_LineUps: ", 0), 0u) << bad[2];

  // Text that does not parse, or is not an object, is still refused whole. The 1e400 belongs here
  // because it fails in the parser, before members can be judged one by one.
  for (const char* text : {"", "[1]", R"({"Difficulty":1e400})", R"({"a":)"}) {
    GameData untouched = ChangedGameData();
    std::string error;
    EXPECT_FALSE(game::ApplyRecordJsonMembers(untouched, text, &bad, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_EQ(untouched, ChangedGameData()) << text;
  }
}

// The message leads from the field to the place inside it, a member for a colour and an entry
// number for a list. A colour channel of 256 is one above what a byte holds.
TEST(RecordJson, BadMembersOfContentRecordsAreNamed) {
  struct Case {
    const char* text;
    const char* mentions;
  };
  const std::vector<Case> cases{
      {R"({"Jersey_Home_Color":{"r":256}})", "\"Jersey_Home_Color\": member \"r\": number out of range"},
      {R"({"Jersey_Home_Color":[1,2,3]})", "\"Jersey_Home_Color\": expected a JSON object"},
      {R"({"national":35})", "\"national\": number out of range"},
      {R"({"TeamMates":{"0":1}})", "\"TeamMates\": expected an array or null"},
  };
  for (const auto& c : cases) {
    TeamData t;
    std::string error;
    EXPECT_FALSE(ApplyRecordJson(t, c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.text << " gave: " << error;
    EXPECT_EQ(t, TeamData{});
  }
  ItemData i;
  std::string error;
  // Entry 0 is a valid role and entry 1 is not, so the message must point past the first.
  EXPECT_FALSE(ApplyRecordJson(i, R"({"itemForRoles":[0,9]})", &error));
  EXPECT_NE(error.find("\"itemForRoles\": entry 1: number out of range"), std::string::npos) << error;
}

TEST(RecordJson, NlohmannConversionsApplyOntoExistingRecords) {
  // from_json is an application too, so get_to keeps what the text does not name.
  GameData g = ChangedGameData();
  // Uses plain nlohmann::json, not ordered_json, so the conversions have to work for both types.
  nlohmann::json::parse(R"({"GameSet":3})").get_to(g);
  EXPECT_EQ(g.GameSet, 3);
  EXPECT_EQ(g.MyTeam_Name, "Quenza Stars");
  // A default-made record from plain json equals the fields named.
  const auto t = nlohmann::json::parse(R"({"ID":5,"ShortCutName":"SRB"})").get<TeamData>();
  EXPECT_EQ(t.ID, 5);
  EXPECT_EQ(t.ShortCutName, "SRB");
  // TeamMates was not named, so it must equal whatever a default TeamData holds, without the test
  // spelling that out.
  EXPECT_EQ(t.TeamMates, TeamData{}.TeamMates);
  // Writing through nlohmann::json keeps every field, whatever the member order.
  nlohmann::json plain = ChangedGameData();
  GameData back;
  // Plain json has sorted the members by name, so this passes only if the reader finds fields by
  // name and not by position.
  plain.get_to(back);
  EXPECT_EQ(back, ChangedGameData());
}

}  // namespace
}  // namespace game
