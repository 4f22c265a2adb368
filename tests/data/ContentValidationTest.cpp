// The start-up content check, on small fixture folders broken one way at a time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "data/ContentLoader.h"
#include "data/ContentPaths.h"
#include "data/ContentValidation.h"
#include "data/DataList.h"
#include "data/GameDataJson.h"
#include "data/RecordJson.h"
#include "engine/platform/DataFolder.h"

namespace game {
namespace {

using nlohmann::ordered_json;
using Files = std::map<std::string, ordered_json>;

// Sixteen teams sharing six players, one super item and one pair of knee pads.
Files SoundContent() {
  Files files;
  // The fixture needs exactly the smallest sound set, so that removing or changing one thing is
  // enough to break it. Six players are just enough for the shortest roster the check accepts.
  for (int id = 0; id < 6; ++id) {
    PlayerData p;
    p.ID = id;
    p.Surname = "Player" + std::to_string(id);
    p.Role = id == 0 ? RolePos::S : RolePos::H;
    // The index is the slot, the value an item ID, and -1 leaves the slot empty. Players 1, 3 and
    // 5 wear item 1 in slot 3, which agrees with the Type given to that item below; players 0, 2
    // and 4 wear nothing.
    p.DefaultItems = std::vector<int>{-1, -1, -1, id % 2 ? 1 : -1, -1, -1};
    files[PlayerResourcePath(id)] = ordered_json(p);
  }
  // Sixteen is the lowest count the check accepts, which is why erasing Team_15 alone is a
  // breakage of its own in the table below.
  for (int id = 0; id < 16; ++id) {
    TeamData t;
    t.ID = id;
    t.TeamName = "Team " + std::to_string(id);
    t.TeamMates = std::vector<int>{0, 1, 2, 3, 4, 5};
    files[TeamResourcePath(id)] = ordered_json(t);
  }
  ItemData super;
  super.ID = 0;
  super.Type = 0;
  super.superType = SuperType::SuperToss;
  super.itemForRoles = std::vector<RolePos>{RolePos::S};
  files[ItemResourcePath(0)] = ordered_json(super);
  // Its superType is left unset, so this is the plain item. Type must stay 3 to match the players'
  // DefaultItems, and Level must not be 0, which is refused for a plain item.
  ItemData pads;
  pads.ID = 1;
  pads.Type = 3;
  pads.BumpPowerADD = 2;
  pads.Level = 1;
  files[ItemResourcePath(1)] = ordered_json(pads);
  files[kGameDataResource] = ordered_json(GameData{});
  return files;
}

class ContentValidationTest : public datatest::ContentFolderTest {};

// The baseline for the broken cases: they prove something only if the untouched set passes. It
// goes through both entries, the check that reads the folder and the one that is given lists
// already loaded.
TEST_F(ContentValidationTest, SoundContentPasses) {
  WriteFiles(SoundContent());
  EXPECT_EQ(ValidateContentFolder(), std::nullopt);

  DataList data;
  data.TeamData = LoadAllTeams();
  data.PlayerData = LoadAllPlayers();
  data.itemData = LoadAllItems();
  EXPECT_EQ(data.TeamData.size(), 16u);
  EXPECT_EQ(data.PlayerData.size(), 6u);
  EXPECT_EQ(data.itemData.size(), 2u);
  EXPECT_EQ(ValidateContent(data), std::nullopt);
}

// One row of the table. The same test body runs for each row, so a new rule needs only a new row.
struct BrokenCase {
  const char* what;
  // Edits the records in memory before they are written, so a row can drop or renumber a whole
  // file by its key as easily as change one member.
  std::function<void(Files&)> breakIt;
  // Relative to the fixture folder; the test turns it into a full path. It is a bare folder name
  // when the fault is the number of records and no single file is to blame.
  std::string file;                   // the file the message must name
  std::vector<std::string> mentions;  // and what it must say
};

std::vector<BrokenCase> BrokenCases() {
  return {
      {"a team missing in the middle",
       [](Files& f) {
         // Moving team 3 to number 16 keeps sixteen files, so the count cannot be what fails. Its
         // ID is changed to 16 as well, otherwise the file would also disagree with its position
         // and the gap would not be the only fault.
         f["TeamData/Team_16"] = f["TeamData/Team_3"];
         f["TeamData/Team_16"]["ID"] = 16;
         f.erase("TeamData/Team_3");
       },
       "TeamData/Team_3.json",
       {"missing or unreadable"}},
      {"a player missing that a roster names",
       [](Files& f) {
         // The same move for a player: files 0, 1, 2, 4, 5 and 6 remain, while the rosters still
         // name player 3. The message must point to the absent player file, not to a team whose
         // roster names it.
         f["PlayerData/Player_6"] = f["PlayerData/Player_3"];
         f["PlayerData/Player_6"]["ID"] = 6;
         f.erase("PlayerData/Player_3");
       },
       "PlayerData/Player_3.json",
       {"missing or unreadable"}},
      {"a team ID that differs from its position",
       [](Files& f) { f["TeamData/Team_7"]["ID"] = 8; },
       "TeamData/Team_7.json",
       {"ID is 8", "position 7"}},
      {"a player ID that differs from its position",
       [](Files& f) { f["PlayerData/Player_2"]["ID"] = 0; },
       "PlayerData/Player_2.json",
       {"ID is 0", "position 2"}},
      {"an item ID that differs from its position",
       [](Files& f) { f["ItemData/Item_1"]["ID"] = 11; },
       "ItemData/Item_1.json",
       {"ID is 11", "position 1"}},
      {"a roster naming an unknown player",
       [](Files& f) { f["TeamData/Team_4"]["TeamMates"] = {0, 1, 2, 3, 4, 99}; },
       "TeamData/Team_4.json",
       {"roster names unknown player 99"}},
      {"a roster naming a negative player",
       [](Files& f) { f["TeamData/Team_0"]["TeamMates"] = {0, 1, 2, 3, 4, -1}; },
       "TeamData/Team_0.json",
       {"roster names unknown player -1"}},
      {"a roster naming a player twice",
       [](Files& f) { f["TeamData/Team_9"]["TeamMates"] = {0, 1, 2, 2, 4, 5}; },
       "TeamData/Team_9.json",
       {"names player 2 twice"}},
      {"a roster too short for a court",
       [](Files& f) {
         // The three IDs are known and distinct, so the length is the only thing wrong.
         f["TeamData/Team_0"]["TeamMates"] = {0, 1, 2};
       },
       "TeamData/Team_0.json",
       {"3 players", "at least 6"}},
      {"an absent roster",
       [](Files& f) { f["TeamData/Team_2"]["TeamMates"] = nullptr; },
       "TeamData/Team_2.json",
       {"roster (TeamMates) is absent"}},
      {"fewer than sixteen teams",
       [](Files& f) { f.erase("TeamData/Team_15"); },
       "TeamData",
       {"15 teams found", "at least 16"}},
      {"an item outside the six slots",
       [](Files& f) { f["ItemData/Item_1"]["Type"] = 6; },
       "ItemData/Item_1.json",
       {"Type 6 is not an item slot"}},
      {"a plain item in the super-power slot",
       [](Files& f) { f["ItemData/Item_1"]["Type"] = 0; },
       "ItemData/Item_1.json",
       {"slot 0"}},
      {"a super-power item outside slot 0",
       [](Files& f) { f["ItemData/Item_0"]["Type"] = 2; },
       "ItemData/Item_0.json",
       {"must sit in slot 0"}},
      {"a plain item of level 0, which the shop would show as a super-power item",
       [](Files& f) { f["ItemData/Item_1"]["Level"] = 0; },
       "ItemData/Item_1.json",
       {"plain item of Level 0", "\"S\""}},
      {"a negative price",
       [](Files& f) { f["ItemData/Item_1"]["Cost"] = -5; },
       "ItemData/Item_1.json",
       {"Cost is negative"}},
      {"a default item in the wrong slot",
       [](Files& f) { f["PlayerData/Player_4"]["DefaultItems"] = {-1, 1, -1, -1, -1, -1}; },
       "PlayerData/Player_4.json",
       {"slot 1 holds item 1", "belongs in slot 3"}},
      {"an unknown default item",
       [](Files& f) { f["PlayerData/Player_5"]["DefaultItems"] = {-1, -1, -1, 5, -1, -1}; },
       "PlayerData/Player_5.json",
       {"slot 3 names unknown item 5"}},
      {"default items without six slots",
       [](Files& f) {
         // Both entries mean an empty slot, so no item can be at fault, only the length of the
         // list.
         f["PlayerData/Player_1"]["DefaultItems"] = {-1, -1};
       },
       "PlayerData/Player_1.json",
       {"2 entries", "exactly 6"}},
      {"absent default items",
       [](Files& f) { f["PlayerData/Player_1"]["DefaultItems"] = nullptr; },
       "PlayerData/Player_1.json",
       {"DefaultItems is absent"}},
      {"a member of the wrong kind",
       [](Files& f) { f["ItemData/Item_0"]["Cost"] = "cheap"; },
       "ItemData/Item_0.json",
       {"\"Cost\": expected an integer"}},
      {"a settings record of the wrong kind",
       [](Files& f) {
         // A brace list of plain numbers becomes a JSON array. The file is therefore valid JSON,
         // and it is the conversion to a record that has to refuse it.
         f["GameData/GameData_1"] = {1, 2, 3};
       },
       "GameData/GameData_1.json",
       {"expected a JSON object"}},
      {"no settings record",
       [](Files& f) { f.erase("GameData/GameData_1"); },
       "GameData/GameData_1.json",
       {"missing or unreadable"}},
  };
}

TEST_F(ContentValidationTest, EachBreakageGivesOneMessageNamingTheFile) {
  for (const auto& c : BrokenCases()) {
    // Writing only adds or replaces files, so without this the Team_16 left by the first case
    // would still be there in the later ones. The folder itself goes too and has to come back with
    // the first file written.
    std::filesystem::remove_all(root_.path());
    // Built anew for each case, so that breakages do not pile up.
    Files files = SoundContent();
    c.breakIt(files);
    WriteFiles(files);
    const auto message = ValidateContentFolder();
    ASSERT_TRUE(message.has_value()) << c.what;
    // Searching backwards from position 0 can match only at the very start, so this asks for a
    // prefix and not just for the words somewhere in the message.
    EXPECT_EQ(message->rfind("Broken content: ", 0), 0u) << *message;
    EXPECT_NE(message->find(FileOf(c.file)), std::string::npos) << c.what << " gave: " << *message;
    for (const auto& m : c.mentions)
      EXPECT_NE(message->find(m), std::string::npos) << c.what << " gave: " << *message;
  }
}

// Here the text breaks off inside the object, so parsing itself fails. The wrong-kind cases in the
// table are well-formed JSON and fail one step later, when the record is filled.
TEST_F(ContentValidationTest, UnparsableFileNamesTheFileAndTheJsonError) {
  WriteFiles(SoundContent());
  WriteText("TeamData/Team_5.json", "{ \"ID\": 5, ");
  const auto message = ValidateContentFolder();
  ASSERT_TRUE(message.has_value());
  EXPECT_NE(message->find(FileOf("TeamData/Team_5.json")), std::string::npos) << *message;
  EXPECT_NE(message->find("not valid JSON"), std::string::npos) << *message;
}

// Each name is close to a record's but not one: another extension, something after ".json", or a
// padded number, since 03 is not the way 3 is written. Several hold text that is no JSON, so
// reading them would bring a message.
TEST_F(ContentValidationTest, StrayFilesInARecordFolderAreNotRecords) {
  WriteFiles(SoundContent());
  WriteText("TeamData/notes.txt", "draft");
  WriteText("TeamData/README.txt", "how to add a team");
  WriteText("TeamData/Team_3.json~", "{ an editor's backup");
  WriteText("PlayerData/Player_03.json", "{}");
  WriteText("ItemData/Item_1.json.orig", "{}");
  EXPECT_EQ(ValidateContentFolder(), std::nullopt);
}

// Files 0 to 3 and 5 to 16 remain. The message must name the number that was skipped, not the new
// file at the end.
TEST_F(ContentValidationTest, AGapInTheNumbersIsAMissingRecord) {
  WriteFiles(SoundContent());
  std::filesystem::remove(FileOf("TeamData/Team_4.json"));
  WriteText("TeamData/Team_16.json", "{\"ID\":16}");  // the count stays, the gap shows
  const auto message = ValidateContentFolder();
  ASSERT_TRUE(message.has_value());
  EXPECT_NE(message->find(FileOf("TeamData/Team_4")), std::string::npos) << *message;
}

// The largest double is about 1.8e308. The JSON library reports such a number as out of range and
// not as a parse error, so handling parse errors alone would let the exception escape. Number 2
// follows items 0 and 1, which keeps the numbering free of gaps.
TEST_F(ContentValidationTest, ANumberBeyondADoubleNamesTheFile) {
  WriteFiles(SoundContent());
  WriteText("ItemData/Item_2.json", "{\"ID\": 2, \"Cost\": 1e400}");
  const auto message = ValidateContentFolder();
  ASSERT_TRUE(message.has_value());
  EXPECT_NE(message->find("Broken content"), std::string::npos) << *message;
  EXPECT_NE(message->find(FileOf("ItemData/Item_2.json")), std::string::npos) << *message;
}

// A record that fails to load leaves a null at its index instead of shortening the list, so the
// later players keep the position that equals their ID. The check must accept such nulls, and it
// can still name the file because the position gives the number.
TEST_F(ContentValidationTest, HolderWithAnEntryThatFailedToLoad) {
  WriteFiles(SoundContent());
  WriteText("PlayerData/Player_2.json", "not json");
  DataList data;
  data.TeamData = LoadAllTeams();
  data.PlayerData = LoadAllPlayers();
  data.itemData = LoadAllItems();
  ASSERT_EQ(data.PlayerData.size(), 6u);
  EXPECT_EQ(data.PlayerData[2], nullptr);
  const auto message = ValidateContent(data);
  ASSERT_TRUE(message.has_value());
  EXPECT_NE(message->find(FileOf("PlayerData/Player_2.json")), std::string::npos) << *message;
  EXPECT_NE(message->find("missing or unreadable"), std::string::npos) << *message;
}

// Going team by team, a check would meet the bad roster of team 1 first. Expecting team 2 shows
// that the numbers of the teams are gone through before any roster is looked at.
TEST_F(ContentValidationTest, FirstProblemWins) {
  Files files = SoundContent();
  files["TeamData/Team_1"]["TeamMates"] = {0, 1, 2, 3, 4, 77};
  files["TeamData/Team_2"]["ID"] = 20;
  WriteFiles(files);
  const auto message = ValidateContentFolder();
  ASSERT_TRUE(message.has_value());
  // Numbering is checked before rosters.
  EXPECT_NE(message->find("Team_2.json"), std::string::npos) << *message;
}

// The fixture clears the shared records around each test, which matters here because a test below
// changes a shared record in place.
class ContentLoaderTest : public datatest::ContentFolderTest {};

TEST_F(ContentLoaderTest, LoadRecordReturnsTheRecordOrNothing) {
  WriteFiles(SoundContent());
  std::string error;
  auto team = LoadRecord<TeamData>("TeamData/Team_3", &error);
  ASSERT_NE(team, nullptr) << error;
  EXPECT_EQ(team->ID, 3);
  EXPECT_EQ(team->TeamName, "Team 3");

  EXPECT_EQ(LoadRecord<TeamData>("TeamData/Team_40", &error), nullptr);
  EXPECT_EQ(error, "missing or unreadable");
  EXPECT_EQ(LoadRecord<TeamData>("../TeamData/Team_3", &error), nullptr)
      << "paths never leave the content folder";

  // Type is an integer in the record. The error has to quote the member's name, so that whoever
  // edits the file can find it. Item 9 may stand alone, as loading one record does not look at the
  // numbering.
  WriteText("ItemData/Item_9.json", R"({"Type":"shoes"})");
  EXPECT_EQ(LoadRecord<ItemData>("ItemData/Item_9", &error), nullptr);
  EXPECT_NE(error.find("\"Type\""), std::string::npos) << error;
}

// Three members are written and the rest must come from the record's own initial values, because
// the expected object is a default one with only the surname and serve power changed.
TEST_F(ContentLoaderTest, AbsentMembersKeepTheirDefaults) {
  WriteText("PlayerData/Player_0.json", R"({"ID":0,"Surname":"Rossa","servePower":70})");
  auto player = LoadRecord<PlayerData>("PlayerData/Player_0");
  ASSERT_NE(player, nullptr);
  PlayerData expected;
  expected.Surname = "Rossa";
  expected.servePower = 70;
  EXPECT_EQ(*player, expected);
}

TEST_F(ContentLoaderTest, SharedRecordIsTheSameObjectUntilCleared) {
  WriteFiles(SoundContent());
  auto first = LoadSharedRecord<GameData>(kGameDataResource);
  ASSERT_NE(first, nullptr);
  // Marks the shared object: the file holds 1, so a 2 seen later can come only from this same
  // object, and a 1 after clearing only from a new read.
  first->Difficulty = 2;
  auto again = LoadSharedRecord<GameData>(kGameDataResource);
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->Difficulty, 2);
  EXPECT_NE(LoadRecord<GameData>(kGameDataResource), first) << "a plain load is always fresh";
  ClearSharedRecords();
  auto fresh = LoadSharedRecord<GameData>(kGameDataResource);
  EXPECT_NE(fresh, first);
  EXPECT_EQ(fresh->Difficulty, 1);
  EXPECT_EQ(LoadSharedRecord<GameData>("GameData/GameData_9"), nullptr);
}

// A check that keeps its records hands each folder over once, as a fresh
// load would give it; a check that fails, or one not asked to, keeps none.
TEST_F(ContentLoaderTest, CheckedRecordsAreHandedOverOnce) {
  WriteFiles(SoundContent());
  ASSERT_EQ(ValidateContentFolder(true), std::nullopt);
  std::vector<std::shared_ptr<PlayerData>> players;
  // The element type of the vector chooses which folder's records are taken.
  ASSERT_TRUE(TakeCheckedRecords(players));
  const auto fresh = LoadAllPlayers();
  ASSERT_EQ(players.size(), fresh.size());
  for (std::size_t i = 0; i < fresh.size(); ++i) {
    ASSERT_NE(players[i], nullptr);
    // Compared as JSON, so the records are held against each other by content and not by address.
    EXPECT_EQ(ordered_json(*players[i]), ordered_json(*fresh[i])) << i;
  }
  // Taking is counted for each kind of record: the players are used up, while the teams of the
  // same check are still waiting below.
  EXPECT_FALSE(TakeCheckedRecords(players)) << "taken already";
  std::vector<std::shared_ptr<TeamData>> teams;
  EXPECT_TRUE(TakeCheckedRecords(teams));
  EXPECT_EQ(teams.size(), 16u);

  // The items of the first check were never taken. That they are refused now shows that a plain
  // check also drops what an earlier one had kept.
  ASSERT_EQ(ValidateContentFolder(), std::nullopt);
  std::vector<std::shared_ptr<ItemData>> items;
  EXPECT_FALSE(TakeCheckedRecords(items)) << "a plain check keeps nothing";

  ASSERT_EQ(ValidateContentFolder(true), std::nullopt);
  ClearSharedRecords();
  EXPECT_FALSE(TakeCheckedRecords(items)) << "dropped with the shared records";

  // The same files in another content folder: records kept from the first
  // are not handed over once the game reads the second.
  ASSERT_EQ(ValidateContentFolder(true), std::nullopt);
  const std::string first = engine::DataFolder::contentPath();
  const std::filesystem::path second = first + "-other";
  // The second folder lies beside the fixture's own, so it is removed by hand here and at the end.
  // A leftover would make the copy fail, since it is not told to overwrite existing files.
  std::filesystem::remove_all(second);
  std::filesystem::copy(first, second, std::filesystem::copy_options::recursive);
  engine::DataFolder::SetContentPath(second.string());
  EXPECT_FALSE(TakeCheckedRecords(items)) << "kept from another content folder";
  // The files below are written into the fixture's folder, so the checks must read from there
  // again.
  engine::DataFolder::SetContentPath(first);
  std::filesystem::remove_all(second);

  // Only team 3 is at fault and the items are sound, yet they are not handed over either: one
  // failure anywhere withholds every kind.
  Files broken = SoundContent();
  broken[TeamResourcePath(3)]["TeamMates"] = ordered_json::array({0, 1, 2, 3, 4, 99});
  WriteFiles(broken);
  EXPECT_NE(ValidateContentFolder(true), std::nullopt);
  EXPECT_FALSE(TakeCheckedRecords(items)) << "a failed check keeps nothing";
}

}  // namespace
}  // namespace game
