// Damaged or unwritable saves: settings and progress are two records, a
// damaged one is kept aside and replaced while the other stays, nothing is
// replaced before its copy aside is stored, and the player hears of every
// save that fails.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/DataList.h"
#include "data/GameDataJson.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "save/Helper.h"
#include "save/SaveManager.h"
#include "save/SaveTestSupport.h"
#include "save/SettingsFileFormat.h"
#include "services/InfoPanelController.h"
#include "support/SaveSession.h"

namespace {

namespace fs = std::filesystem;
using game::SaveManager;
using savetest::SaveEnvironment;
using savetest::TestContent;
using testkit::SaveSession;

// Progress lives in this store as text under the key "save", while settings live in a file of
// their own. The tests read and damage both directly, past SaveManager.
engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Shared(); }

// Clears the injected faults however the test ends.
struct Faults {
  // The fault hooks are static and would outlive a test, failing the saves of the next one.
  // Declare this after SaveEnvironment and before SaveSession: the session then closes with the
  // faults still set, and they are cleared before the environment goes.
  ~Faults() {
    engine::AtomicFile::SetFaultForTesting({});
    engine::PreferenceStore::SetFaultForTesting({});
    engine::PreferenceStore::SetReadFaultForTesting({});
  }
};

// With a start position of 0, rfind can match at the beginning only, so it does not search the
// rest of the text.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// A folder that cannot be opened gives an empty list instead of an exception, thanks to the error
// code. The order of the entries is unspecified, so callers check for exactly one before using the
// first.
std::vector<std::string> FilesStartingWith(const std::string& folder, const std::string& prefix) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (StartsWith(entry.path().filename().string(), prefix)) out.push_back(entry.path().string());
  return out;
}

// A first run that leaves 4321 points stored, and the stored text.
std::string StoreProgressWith4321Points() {
  // The session closes on return, leaving a stored progress record and a settings file. Callers
  // then damage one of them or inject a fault, clear the shared records and open a second session,
  // which plays the part of the restart.
  SaveSession s;
  s.save->State().Point = 4321;
  EXPECT_TRUE(s.save->Save_State());
  return Prefs().GetString("save");
}

// The raw file content, for checking that a file was not touched by even one byte.
std::string SettingsBytes() { return savetest::ReadText(SaveManager::SettingsFilePath()); }

// Reads the file independently of the running session, so comparing it with the live record shows
// what was really written. The members are applied over a default GameData, so one absent from the
// file would keep its built-in value.
game::GameData SettingsOnDisk() {
  game::GameData onDisk;
  EXPECT_TRUE(game::ApplyGameDataJson(onDisk, game::SettingsFileFormat::Unwrap(SettingsBytes())));
  return onDisk;
}

// ---- damaged settings leave the progress alone ----

// A settings file as a crash, a full disk or a hand edit leaves it: the
// damaged bytes made from the stored ones, or none for a file that is gone.
struct DamagedSettingsCase {
  // Becomes the last part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  // An empty optional means the file is removed; an empty string means it exists with no bytes. A
  // plain function pointer is enough as long as the lambdas capture nothing.
  std::optional<std::string> (*damage)(const std::string& stored);
};

class DamagedSettings : public ::testing::TestWithParam<DamagedSettingsCase> {};

// Damage that spoils the settings record as a whole puts every setting back to its default. A
// single bad member is handled more gently, as the tests after this one show.
TEST_P(DamagedSettings, AreKeptAsideAndReplacedByTheDefaultsWhileTheProgressStays) {
  SaveEnvironment env;
  const std::string stored = StoreProgressWith4321Points();
  const std::string file = SaveManager::SettingsFilePath();
  // Made from the file the first session wrote, so a case can spoil a good file as little as one
  // byte.
  const std::optional<std::string> damaged = GetParam().damage(savetest::ReadText(file));
  if (damaged) {
    savetest::WriteText(file, *damaged);
  } else {
    fs::remove(file);
  }
  // Drops the records held in memory, so the next session has to take its own from disk as a new
  // start would.
  game::ClearSharedRecords();
  SaveSession s;
  // The progress is another record: it stays in play, untouched.
  EXPECT_EQ(s.save->State().Point, 4321);
  // Compared as stored text: even writing an equal record again could show here.
  EXPECT_EQ(Prefs().GetString("save"), stored) << "the progress record is not touched";
  // The defaults are in play, and a fresh, readable file holds them.
  EXPECT_EQ(s.data->gameData->TotalGamePoints, 15);
  EXPECT_NO_THROW(game::SettingsFileFormat::Unwrap(savetest::ReadText(file)));
  // The defaults must reach the disk during the start itself, since this test never asks for a
  // save.
  EXPECT_EQ(SettingsOnDisk(), *s.data->gameData) << "and written";
  // The old bytes sit beside it as they were.
  const auto asides = FilesStartingWith(SaveManager::SettingsFolderPath(), "Gamedata_1.quenza.unreadable-");
  // A file that was gone leaves nothing to keep, so no copy is expected for it. The name of a copy
  // goes on after the prefix, hence the search by prefix.
  ASSERT_EQ(asides.size(), damaged ? 1u : 0u);
  if (damaged) {
    // The copy holds the damaged bytes exactly, including the case of an empty file.
    EXPECT_EQ(savetest::ReadText(asides[0]), *damaged);
  }
}

// Puts the text in a well-formed stream, so the damage lies in the JSON and the stream around it
// reads without trouble.
std::optional<std::string> Wrapped(const char* json) { return game::SettingsFileFormat::Wrap(json); }

// The cases fail at different depths: the stream itself, the JSON inside it, JSON that is no
// object, and a number too large. 1e400 is valid JSON but beyond a double, whose largest value is
// about 1.8e308.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSettings,
    ::testing::Values(
        DamagedSettingsCase{"OneByteShort",
                            [](const std::string& stored) {
                              return std::optional<std::string>(stored.substr(0, stored.size() - 1));
                            }},
        DamagedSettingsCase{"PointsBeyondADouble",
                            [](const std::string&) { return Wrapped("{\"TotalGamePoints\":1e400}"); }},
        DamagedSettingsCase{"SoundLevelBeyondADouble",
                            [](const std::string&) { return Wrapped("{\"Audio_SFXLevel\":1e400}"); }},
        DamagedSettingsCase{
            "Garbage",
            [](const std::string&) { return std::optional<std::string>("this is not a record stream"); }},
        DamagedSettingsCase{"StreamAroundBadJson",
                            [](const std::string&) { return Wrapped("{\"TotalGamePoints\":"); }},
        DamagedSettingsCase{"NotAnObject", [](const std::string&) { return Wrapped("[1,2,3]"); }},
        DamagedSettingsCase{"Empty", [](const std::string&) { return std::optional<std::string>(""); }},
        DamagedSettingsCase{"Missing", [](const std::string&) { return std::optional<std::string>(); }}),
    [](const ::testing::TestParamInfo<DamagedSettingsCase>& c) { return std::string(c.param.name); });

TEST(SaveFaults, AnIllTypedSettingsMemberKeepsTheGoodMembersAndTheProgress) {
  SaveEnvironment env;
  const std::string stored = StoreProgressWith4321Points();
  // Two members have the wrong type, a text for a number and a number for a flag, and two are
  // good. The good ones differ from the defaults where it matters, so keeping them can be told
  // from replacing the lot.
  const std::string damaged = game::SettingsFileFormat::Wrap(
      "{\"TotalGamePoints\":\"many\",\"Difficulty\":0,\"MyTeam_Name\":\"Quenza Stars\",\"Subs_rule\":7}");
  savetest::WriteText(SaveManager::SettingsFilePath(), damaged);
  game::ClearSharedRecords();
  SaveSession s;
  EXPECT_EQ(s.save->State().Point, 4321);
  EXPECT_EQ(Prefs().GetString("save"), stored);
  const game::GameData& live = *s.data->gameData;
  EXPECT_EQ(live.Difficulty, 0);
  EXPECT_EQ(live.MyTeam_Name, "Quenza Stars");
  EXPECT_EQ(live.TotalGamePoints, 15) << "the bad member keeps the default";
  EXPECT_TRUE(live.Subs_rule);
  EXPECT_EQ(SettingsOnDisk(), live) << "the repaired record is stored";
  const auto asides = FilesStartingWith(SaveManager::SettingsFolderPath(), "Gamedata_1.quenza.unreadable-");
  // The file could be read in part, yet it is still copied aside before the repaired record
  // replaces it, so the rejected values are not lost.
  ASSERT_EQ(asides.size(), 1u);
  EXPECT_EQ(savetest::ReadText(asides[0]), damaged) << "the file as it was is kept";
  const std::string log = env.LogText();
  // The log names each rejected member, which tells a reader which settings fell back.
  EXPECT_NE(log.find("TotalGamePoints"), std::string::npos) << log;
  EXPECT_NE(log.find("Subs_rule"), std::string::npos) << log;
}

TEST(SaveFaults, SettingsTheSettingsPanelDoesNotOfferAreReplacedByTheDefault) {
  struct Case {
    const char* member;
    const char* stored;
    // Lets one table cover int and float members. The levels are cut to whole numbers, so a
    // rejected 12.5 that slipped through would read 12 and not the expected 0.
    int (*read)(const game::GameData&);
    int expected;  // the shipped default of the test content, or the built-in one
  };
  // Here the types are right and the values wrong: out of range on either side, or between two
  // choices, such as 13 points or 4 sets.
  const Case cases[] = {
      {"TotalGamePoints", "0", [](const game::GameData& g) { return g.TotalGamePoints; }, 15},
      {"TotalGamePoints", "-3", [](const game::GameData& g) { return g.TotalGamePoints; }, 15},
      {"TotalGamePoints", "13", [](const game::GameData& g) { return g.TotalGamePoints; }, 15},
      {"Difficulty", "7", [](const game::GameData& g) { return g.Difficulty; }, 2},
      {"Difficulty", "-1", [](const game::GameData& g) { return g.Difficulty; }, 2},
      {"TotalGameSets", "4", [](const game::GameData& g) { return g.TotalGameSets; }, 5},
      {"TotalGameSets", "11", [](const game::GameData& g) { return g.TotalGameSets; }, 5},
      {"Audio_MusicLevel", "12.5", [](const game::GameData& g) { return int(g.Audio_MusicLevel); }, 0},
      {"Audio_SFXLevel", "-200", [](const game::GameData& g) { return int(g.Audio_SFXLevel); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.member) + " " + c.stored);
    // A new environment for each case, so the files and the log of one case cannot satisfy the
    // checks of another.
    SaveEnvironment env;
    StoreProgressWith4321Points();
    // For Difficulty 7 this gives {"MyTeam_Name":"Kept","Difficulty":7}. The team name is there to
    // show that only the offending member is replaced.
    savetest::WriteText(SaveManager::SettingsFilePath(),
                        game::SettingsFileFormat::Wrap(std::string("{\"MyTeam_Name\":\"Kept\",\"") +
                                                       c.member + "\":" + c.stored + "}"));
    game::ClearSharedRecords();
    SaveSession s;
    EXPECT_EQ(c.read(*s.data->gameData), c.expected);
    EXPECT_EQ(s.data->gameData->MyTeam_Name, "Kept");
    EXPECT_EQ(s.save->State().Point, 4321);
    // The log must give the member with its value, as in "Difficulty: 7", not just the fact of a
    // repair.
    EXPECT_NE(env.LogText().find(std::string(c.member) + ": " + c.stored), std::string::npos)
        << env.LogText();
  }
  // The values the panel offers are kept as they are.
  SaveEnvironment env;
  StoreProgressWith4321Points();
  savetest::WriteText(
      SaveManager::SettingsFilePath(),
      game::SettingsFileFormat::Wrap("{\"TotalGamePoints\":5,\"Difficulty\":0,\"TotalGameSets\":"
                                     "3,\"Audio_MusicLevel\":-80,\"Audio_SFXLevel\":-12.5}"));
  game::ClearSharedRecords();
  SaveSession s;
  EXPECT_EQ(s.data->gameData->TotalGamePoints, 5);
  EXPECT_EQ(s.data->gameData->Difficulty, 0);
  EXPECT_EQ(s.data->gameData->TotalGameSets, 3);
  EXPECT_FLOAT_EQ(s.data->gameData->Audio_MusicLevel, -80.0f);
  EXPECT_FLOAT_EQ(s.data->gameData->Audio_SFXLevel, -12.5f);
  // Nothing was replaced, so no copy aside may appear: an ordinary start must not leave files
  // behind.
  EXPECT_TRUE(FilesStartingWith(SaveManager::SettingsFolderPath(), "Gamedata_1.quenza.unreadable-").empty());
}

// ---- a full disk: nothing goes before its copy aside is stored ----

TEST(SaveFaults, AResetWhoseCopyAsideCannotBeStoredChangesNothing) {
  SaveEnvironment env;
  Faults faults;
  const std::string stored = StoreProgressWith4321Points();
  game::ClearSharedRecords();
  SaveSession s;
  ASSERT_EQ(s.save->State().Point, 4321);
  const std::string settings = SettingsBytes();
  // Only keys for copies aside fail; "save" itself could still be written. That it stays unchanged
  // therefore shows the reset stopping by itself once the copy failed.
  engine::PreferenceStore::SetFaultForTesting(
      [](const std::string& key) { return StartsWith(key, SaveManager::kReplacedKeyPrefix); });
  EXPECT_FALSE(s.save->ResetSave());
  EXPECT_EQ(Prefs().GetString("save"), stored) << "the progress is still there";
  // The game in play is checked as well as the stored one: a reset that is refused must not have
  // cleared the records in memory either.
  EXPECT_EQ(s.save->State().Point, 4321);
  EXPECT_EQ(SettingsBytes(), settings);
  EXPECT_TRUE(s.Told("The reset was not done")) << s.Notices();

  // The same with the settings file's copy aside failing.
  engine::PreferenceStore::SetFaultForTesting({});
  // The progress copy can be stored again by now, so this covers a reset that fails on the
  // settings copy alone. Both copies have to be in place before either record is replaced.
  engine::AtomicFile::SetFaultForTesting(
      [](const std::string& target) { return target.find(".before-reset-") != std::string::npos; });
  EXPECT_FALSE(s.save->ResetSave());
  EXPECT_EQ(SettingsBytes(), settings);
  EXPECT_EQ(s.save->State().Point, 4321);

  // With room again the reset goes through and keeps both copies.
  engine::AtomicFile::SetFaultForTesting({});
  EXPECT_TRUE(s.save->ResetSave());
  EXPECT_EQ(s.save->State().Point, 1000);
  // One copy in all after three calls: the two refused resets have left none of their own.
  EXPECT_EQ(FilesStartingWith(SaveManager::SettingsFolderPath(), "Gamedata_1.quenza.before-reset-").size(),
            1u);
}

// The copies aside are stored, then the fresh records' own saves fail: the
// reset says so rather than "Reset Completed".
TEST(SaveFaults, AResetWhoseFreshRecordsCannotBeSavedIsNotReportedDone) {
  struct Case {
    const char* name;
    bool settingsFail;   // the fresh settings file cannot be written
    bool progressFails;  // the fresh progress cannot be stored
  };
  for (const Case& c :
       {Case{"settings", true, false}, Case{"progress", false, true}, Case{"both", true, true}}) {
    SCOPED_TRACE(c.name);
    SaveEnvironment env;
    Faults faults;
    StoreProgressWith4321Points();
    game::ClearSharedRecords();
    SaveSession s;
    // The faults are set after the session has started, so its start goes normally and only the
    // reset's own writes fail.
    if (c.settingsFail)
      engine::AtomicFile::SetFaultForTesting([](const std::string& target) {
        // The copy's name also contains "Gamedata_1.quenza", so it has to be let through
        // explicitly. Otherwise the copy would fail first and this would be the case of the test
        // above.
        return target.find(".before-reset-") == std::string::npos &&
               target.find("Gamedata_1.quenza") != std::string::npos;
      });
    // An exact match on "save" leaves the keys of the copies aside writable.
    if (c.progressFails)
      engine::PreferenceStore::SetFaultForTesting([](const std::string& key) { return key == "save"; });
    EXPECT_FALSE(s.save->ResetSave());
    EXPECT_FALSE(s.Notices().empty()) << "the failed save is told";
    // Expected in the progress case too: the settings copy is made whichever of the fresh records
    // fails later.
    EXPECT_EQ(FilesStartingWith(SaveManager::SettingsFolderPath(), "Gamedata_1.quenza.before-reset-").size(),
              1u)
        << "the copy aside was stored first";
  }
}

TEST(SaveFaults, UnreadableProgressThatCannotBeKeptAsideIsNeverOverwritten) {
  SaveEnvironment env;
  Faults faults;
  { SaveSession first; }
  const std::string damaged = "AAAAAAAAAAAAAAAAAAAAAA==";
  // The store takes this text like any other; it is only when progress is loaded from it that it
  // proves unreadable.
  ASSERT_TRUE(Prefs().SetString("save", damaged));
  engine::PreferenceStore::SetFaultForTesting(
      [](const std::string& key) { return StartsWith(key, SaveManager::kUnreadableKeyPrefix); });
  game::ClearSharedRecords();
  {
    SaveSession s;
    EXPECT_EQ(s.save->State().Point, 1000) << "a fresh game is played";
    EXPECT_EQ(s.save->State().MyTeam.size(), TestContent::ExpectedSquad().size());
    EXPECT_EQ(Prefs().GetString("save"), damaged);
    // The fault does not cover "save", so it is SaveManager that refuses here: it holds back while
    // the old text has no copy.
    EXPECT_FALSE(s.save->Save_State());
    EXPECT_EQ(Prefs().GetString("save"), damaged) << "a later save does not write over it either";
    EXPECT_TRUE(s.Told("will not be saved")) << s.Notices();
    EXPECT_TRUE(s.Told("Progress was not saved")) << s.Notices();

    // Once the copy can be stored, the next save stores it first.
    engine::PreferenceStore::SetFaultForTesting({});
    s.save->State().Point = 900;
    ASSERT_TRUE(s.save->Save_State());
  }
  const std::string log = env.LogText();
  // The key of a copy is not fixed, so it is taken from the log, which is also where a maintainer
  // would look for it.
  const std::optional<std::string> key = savetest::KeptAsideKey(log);
  ASSERT_TRUE(key) << log;
  EXPECT_EQ(Prefs().GetString(*key), damaged);
}

TEST(SaveFaults, ProgressTheStoreDidNotAnswerForIsNotTakenForAbsent) {
  SaveEnvironment env;
  Faults faults;
  const std::string stored = StoreProgressWith4321Points();
  // A read that fails is different from a key that is absent. Taking it for absent would look like
  // a first start, and the fresh game would be saved over the 4321 points.
  engine::PreferenceStore::SetReadFaultForTesting([](const std::string& key) { return key == "save"; });
  game::ClearSharedRecords();
  SaveSession s;
  EXPECT_EQ(s.save->State().Point, 1000) << "a fresh game is played";
  EXPECT_TRUE(s.Told("Saved progress could not be read")) << s.Notices();
  EXPECT_FALSE(s.save->Save_State());
  // A reset is refused as well: it has to copy the old progress aside first, and that cannot be
  // read.
  EXPECT_FALSE(s.save->ResetSave());
  // Cleared before the check below, because the test reads "save" through the same store and would
  // meet the same fault.
  engine::PreferenceStore::SetReadFaultForTesting({});
  EXPECT_EQ(Prefs().GetString("save"), stored) << "nothing wrote over it";
  // Once it reads again, it is kept aside before this game's save replaces it.
  ASSERT_TRUE(s.save->Save_State());
  const std::string log = env.LogText();
  const std::optional<std::string> key = savetest::KeptAsideKey(log);
  ASSERT_TRUE(key) << log;
  // The copy holds the old text exactly, though this session had never managed to load it.
  EXPECT_EQ(Prefs().GetString(*key), stored);
}

TEST(SaveFaults, UnreadableSettingsThatCannotBeKeptAsideAreNeverOverwritten) {
  SaveEnvironment env;
  Faults faults;
  StoreProgressWith4321Points();
  const std::string damaged = "not a record stream";
  savetest::WriteText(SaveManager::SettingsFilePath(), damaged);
  // Only the copy aside fails. The settings file itself can be written, so finding its bytes
  // unchanged shows that SaveManager holds back by choice.
  engine::AtomicFile::SetFaultForTesting(
      [](const std::string& target) { return target.find(".unreadable-") != std::string::npos; });
  game::ClearSharedRecords();
  SaveSession s;
  EXPECT_EQ(s.data->gameData->TotalGamePoints, 15) << "the defaults are played";
  // Trouble with the settings does not reach the progress, which is loaded as usual.
  EXPECT_EQ(s.save->State().Point, 4321);
  EXPECT_EQ(SettingsBytes(), damaged);
  EXPECT_FALSE(s.save->Save_GameData(false));
  EXPECT_EQ(SettingsBytes(), damaged);
  EXPECT_TRUE(s.Told("Settings could not be kept aside")) << s.Notices();
  engine::AtomicFile::SetFaultForTesting({});
  // The retry needs no restart: with the fault gone, this save first stores the copy that was owed
  // and then replaces the damaged file.
  EXPECT_TRUE(s.save->Save_GameData(false));
  EXPECT_EQ(SettingsOnDisk(), *s.data->gameData);
  EXPECT_EQ(FilesStartingWith(SaveManager::SettingsFolderPath(), "Gamedata_1.quenza.unreadable-").size(), 1u);
}

TEST(SaveFaults, EveryFailedSaveIsToldToThePlayer) {
  SaveEnvironment env;
  Faults faults;
  SaveSession s;
  // A normal start says nothing, so the notices found below come from the failed saves.
  ASSERT_TRUE(s.save->playerNotices.empty()) << s.Notices();
  const std::string settings = SettingsBytes();
  engine::AtomicFile::SetFaultForTesting([](const std::string&) { return true; });
  // Makes the live settings differ from the stored ones; otherwise a write that did go through
  // would leave the same bytes and go unnoticed.
  s.data->gameData->Difficulty = 0;
  EXPECT_FALSE(s.save->Save_GameData(false));
  EXPECT_EQ(SettingsBytes(), settings) << "the old file stays whole";
  EXPECT_TRUE(s.Told("Settings could not be saved")) << s.Notices();
  // A failed write must not leave its temporary file beside the settings.
  EXPECT_TRUE(FilesStartingWith(SaveManager::SettingsFolderPath(), "Gamedata_1.quenza.tmp-").empty());

  // The file fault above is still set, but progress goes to the preference store, so it needs a
  // fault of its own.
  engine::PreferenceStore::SetFaultForTesting([](const std::string& key) { return key == "save"; });
  EXPECT_FALSE(s.save->Save_State());
  EXPECT_TRUE(s.Told("Progress could not be saved (database or disk is full)")) << s.Notices();
}

TEST(SaveFaults, AnUnwritableDataFolderIsSaidAtStart) {
  SaveEnvironment env;
  Faults faults;
  // Set before the session is made, because the folder is probed while the game starts.
  engine::AtomicFile::SetFaultForTesting(
      [](const std::string& target) { return target.find("/.write-probe") != std::string::npos; });
  SaveSession s;
  EXPECT_TRUE(s.Told("cannot be written")) << s.Notices();
  // The notice names the folder, so the player knows which one to look at.
  EXPECT_TRUE(s.Told(env.data())) << s.Notices();
}

TEST(SaveFaults, NoticesWaitForTheInformationPanelAndGoOnIt) {
  SaveEnvironment env;
  // The flag is static and put back by hand at the end. Keep to EXPECT in between: a failed ASSERT
  // would return early and leave the flag changed for later tests.
  const bool savedMode = SaveManager::noticesOnStandardError;
  SaveManager::noticesOnStandardError = false;
  SaveSession s;
  // No information panel exists yet, so the notice has to be held rather than dropped.
  s.save->TellPlayer("Progress could not be saved (test)");
  // The menu's panel appears later.
  engine::GameObject* root = engine::GameObject::Create("InfoPanel");
  engine::GameObject* panel = engine::GameObject::Create("panel", &root->transform());
  panel->SetActive(false);
  auto* info = root->AddComponent<game::InfoPanelController>();
  info->infoText = panel->AddComponent<engine::Text>();
  // A single frame is enough for the waiting notice to open the hidden panel and fill its text.
  s.world.Frame(testkit::kFrame);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(info->infoText->text(), "Progress could not be saved (test)");
  SaveManager::noticesOnStandardError = savedMode;
}

// ---- a damaged preference store ----

TEST(SaveFaults, ADamagedPreferenceStoreIsKeptAsideAndAFreshOneOpened) {
  SaveEnvironment env;
  const std::string file = env.data() + "/" + engine::PreferenceStore::kFileName;
  const std::string junk = "this is not an SQLite database, just text that happens to sit here\n";
  // Written before any session exists, so the store meets the junk the first time it opens the
  // file.
  savetest::WriteText(file, junk);
  SaveSession s;
  const auto asides =
      FilesStartingWith(env.data(), std::string(engine::PreferenceStore::kFileName) + ".unreadable-");
  ASSERT_EQ(asides.size(), 1u);
  EXPECT_EQ(savetest::ReadText(asides[0]), junk);
  EXPECT_TRUE(Prefs().isOpen()) << Prefs().lastError();
  // The start has already stored a new game in the replacement, without waiting for the first save
  // asked for by the player.
  EXPECT_TRUE(Prefs().HasKey("save")) << "the fresh store takes saves";
  EXPECT_EQ(s.save->State().Point, 1000);
  EXPECT_TRUE(s.Told("Saved progress could not be read")) << s.Notices();
  // The player is told the full path of the copy, the one place where the old progress may still
  // be found.
  EXPECT_TRUE(s.Told(asides[0])) << s.Notices();
  EXPECT_TRUE(s.save->Save_State());
}

// ---- content and temporaries ----

TEST(SaveFaults, StrayFilesInAContentFolderDoNotShiftTheRecordCount) {
  SaveEnvironment env;
  savetest::WriteText(env.content() + "/TeamData/README.txt", "how to add a team");
  // This name and Item_2.json.bak contain ".json" without ending in it, so a loader that only
  // searched for the text would count them.
  savetest::WriteText(env.content() + "/TeamData/Team_3.json~", "{\"ID\":3}");
  savetest::WriteText(env.content() + "/PlayerData/notes", "draft");
  savetest::WriteText(env.content() + "/ItemData/Item_2.json.bak", "{}");
  SaveSession s;
  EXPECT_EQ(s.data->TeamData.size(), static_cast<std::size_t>(TestContent::kTeams));
  EXPECT_EQ(s.data->PlayerData.size(), static_cast<std::size_t>(TestContent::kPlayers));
  EXPECT_EQ(s.data->itemData.size(), static_cast<std::size_t>(TestContent::kItems));
  // The count alone is not enough: a stray file taken for a record could leave an empty slot in
  // the list.
  for (const auto& team : s.data->TeamData) EXPECT_TRUE(team);
}

TEST(SaveFaults, TemporariesOfAnInterruptedWriteAreRemovedAtStart) {
  SaveEnvironment env;
  { SaveSession first; }
  // A pid that is surely not running: this process's own temporaries cannot
  // be in flight while it starts.
  const std::string folder = SaveManager::SettingsFolderPath();
  // The name follows the pattern of a settings temporary and carries this process's own pid, so
  // the cleanup must not spare it as belonging to a running process.
  const std::string stale = folder + "/Gamedata_1.quenza.tmp-" + std::to_string(::getpid()) + "-7";
  const std::string other = folder + "/notes.txt";
  savetest::WriteText(stale, "half a file");
  savetest::WriteText(other, "mine");
  game::ClearSharedRecords();
  SaveSession s;
  EXPECT_FALSE(fs::exists(stale));
  // The cleanup goes by the temporaries' name pattern; a file of the player's in the same folder
  // has to survive it.
  EXPECT_TRUE(fs::exists(other));
}

}  // namespace
