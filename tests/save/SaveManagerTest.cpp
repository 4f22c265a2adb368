/*
 * Runs a live SaveManager in a test world and checks what it keeps in two places: the progress
 * record, one text value under the preference key "save", and the settings record, a file in the
 * data folder. Each test builds a SaveEnvironment first and a SaveSession on top of it. A restart
 * is played by ending one session, calling ClearSharedRecords and opening another in the same
 * environment, so the second finds what the first stored. Checks then compare the live records,
 * the stored copies and the log text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "data/DataList.h"
#include "data/GameDataJson.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "save/Helper.h"
#include "save/SaveDataError.h"
#include "save/SaveManager.h"
#include "save/SaveTestSupport.h"
#include "save/SettingsFileFormat.h"
#include "support/RunFrames.h"
#include "support/SaveSession.h"

namespace {

namespace fs = std::filesystem;
using game::SaveManager;
using savetest::SaveEnvironment;
using savetest::TestContent;
using testkit::kFrame;
using testkit::SaveSession;

// Returns the shared store by reference, so a test that sets or deletes a key here changes what
// the next session finds.
engine::PreferenceStore& SavePrefs() { return engine::PreferenceStore::Shared(); }

// The state decoded from the "save" key as the game would.
std::shared_ptr<game::SaveState> StoredState() {
  // The stored text is read again on each call, so the result shows what was saved and not what
  // has only changed in the live record.
  return game::Helper::XmlDeserializeFromBytes(
      game::Helper::Convert_XMLToByte(SavePrefs().GetString("save")));
}

TEST(SaveManager, FirstStartCreatesFoldersSettingsAndDefaultSquad) {
  SaveEnvironment env;
  SaveSession s;
  EXPECT_EQ(SaveManager::Ins, s.save);
  EXPECT_TRUE(fs::is_directory(env.data() + "/SaveData/"));
  EXPECT_TRUE(fs::is_directory(env.data() + "/SaveData/GameData"));
  ASSERT_TRUE(fs::is_regular_file(env.data() + "/SaveData/GameData/Gamedata_1.quenza"));
  EXPECT_TRUE(s.save->IsSaveFile());

  // Content filled in; a player without a portrait gets hers by ID.
  EXPECT_EQ(s.data->TeamData.size(), static_cast<std::size_t>(TestContent::kTeams));
  EXPECT_EQ(s.data->PlayerData.size(), static_cast<std::size_t>(TestContent::kPlayers));
  EXPECT_EQ(s.data->itemData.size(), static_cast<std::size_t>(TestContent::kItems));
  EXPECT_EQ(s.data->PlayerData[9]->Image, "Snapshot/PhotoID_9");
  // Filling in portraits must leave a name that the content already gives.
  EXPECT_EQ(s.data->PlayerData[2]->Image, "Portraits/Own_2");

  // Team 0's roster in roster order, then the stars in player order.
  EXPECT_EQ(s.Squad(), TestContent::ExpectedSquad());
  for (const auto& p : s.save->State().MyTeam) {
    EXPECT_TRUE(p->IsNewAvailable);
    // A player has six item slots, and -1 marks an empty one.
    EXPECT_EQ(p->OwnerItems, std::vector<int>(6, -1));
  }
  // The stored progress is the live one.
  ASSERT_TRUE(SavePrefs().HasKey("save"));
  // Both sides are records compared by value, so this checks the whole trip through encoding and
  // back.
  EXPECT_EQ(*StoredState(), s.save->State());

  // The settings file holds the live record, which is the settings resource.
  ASSERT_TRUE(s.data->gameData);
  EXPECT_EQ(s.data->gameData->TotalGamePoints, 15);
  const std::string json = game::SettingsFileFormat::Unwrap(
      savetest::ReadText(env.data() + "/SaveData/GameData/Gamedata_1.quenza"));
  // The unwrapped text has to equal the live record's JSON exactly, so a member missing from the
  // file fails here too.
  EXPECT_EQ(json, game::GameDataToJson(*s.data->gameData));

  const std::string log = env.LogText();
  // Settings and progress are apart: each one's first start has its own line.
  EXPECT_EQ(SaveEnvironment::Count(log, "No save gamedata file found, creating a new save file"), 1) << log;
  // The settings line reads "No save gamedata file found", which does not contain this text, so
  // neither count picks up the other's line.
  EXPECT_EQ(SaveEnvironment::Count(log, "No save file found, creating a new save file"), 1) << log;
}

TEST(SaveManager, SecondStartLoadsProgressAndSettings) {
  SaveEnvironment env;
  // Declared outside the inner block because the first session's record is gone when the second
  // one is checked.
  game::SaveTime saved;
  {
    SaveSession s;
    // The purchase takes 250 from the starting 1000, which is where the 750 after the restart
    // comes from.
    ASSERT_TRUE(s.save->BuyItem(2, 250));
    s.save->Unlock_to_AVA_Item(3);
    s.save->State().edit_name = {"A", "B"};
    ASSERT_TRUE(s.save->Save_State());
    // Read after Save_State, so this is the time that belongs to the stored record.
    saved = *s.save->State().LastSavetime;
    s.data->gameData->TotalGamePoints = 21;
    s.data->gameData->MyTeam_Name = "Quenza Stars";
    // Settings are written by their own call, made after both members have changed, so the file
    // holds 21 and the new team name.
    ASSERT_TRUE(s.save->Save_GameData(false));
  }
  game::ClearSharedRecords();  // a new process loads the resource afresh
  SaveSession s;
  EXPECT_EQ(s.save->State().Point, 750);
  // A start that loads progress must bring back the old save time and not stamp a new one.
  EXPECT_EQ(s.save->State().LastSavetime, saved);
  ASSERT_EQ(s.save->State().items.size(), 1u);
  EXPECT_EQ(s.save->State().items[0]->QTY, 5);
  EXPECT_EQ(s.save->State().edit_name, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(s.Squad(), TestContent::ExpectedSquad());
  EXPECT_EQ(s.data->gameData->TotalGamePoints, 21);
  EXPECT_EQ(s.data->gameData->MyTeam_Name, "Quenza Stars");
  // Nothing in the first session touched this member, so the resource's value has to come through
  // the settings file unharmed.
  EXPECT_EQ(s.data->gameData->Difficulty, 2);

  // One log covers both sessions of this environment, so each count below is a total over two
  // starts.
  const std::string log = env.LogText();
  EXPECT_EQ(SaveEnvironment::Count(log, "No save gamedata file found"), 1) << log;  // only the first run
  EXPECT_EQ(SaveEnvironment::Count(log, "loaded settings from"), 1);
  // The first start stores a fresh progress record; the second loads it.
  EXPECT_EQ(SaveEnvironment::Count(log, "loaded progress"), 1);
  // The private key must not show up in the log, whichever path a start takes.
  EXPECT_EQ(log.find(game::Helper::kDefaultPrivateKey), std::string::npos);
}

TEST(SaveManager, SettingsFileAppliesOntoTheResourceRecord) {
  SaveEnvironment env;
  { SaveSession first; }
  // The short session above only creates the folders and a settings file to overwrite. Clearing
  // the shared records makes the next session start from the resource again, so members that the
  // file leaves out show the resource's values.
  game::ClearSharedRecords();
  // A file naming some members only, plus one the record does not know.
  savetest::WriteText(env.data() + "/SaveData/GameData/Gamedata_1.quenza",
                      game::SettingsFileFormat::Wrap("{\"TotalGamePoints\":25,\"NoSuchSetting\":[1,2],"
                                                     "\"Audio_MusicLevel\":-80}"));
  SaveSession s;
  const game::GameData& g = *s.data->gameData;
  EXPECT_EQ(g.TotalGamePoints, 25);
  EXPECT_FLOAT_EQ(g.Audio_MusicLevel, -80.0f);
  EXPECT_EQ(g.Difficulty, 2);  // from the resource, not named by the file
  EXPECT_EQ(g.TotalGameSets, 5);
  // The file does not name the line-up either, so its twelve places stay at -1, the mark for
  // nobody chosen.
  EXPECT_EQ(g.P1_LineUps, std::vector<int>(12, -1));
  // The unknown member, with an array as its value, is passed over and does not make the file
  // count as unreadable.
  EXPECT_EQ(SaveEnvironment::Count(env.LogText(), "cannot be read"), 0);
}

TEST(SaveManager, BuyItemAtAndAboveTheBalanceAndWithoutSaving) {
  SaveEnvironment env;
  SaveSession s;
  struct Case {
    int balance;
    int cost;
    bool bought;
    int after;
  };
  // A cost equal to the balance is allowed: 1000 less 1000 leaves 0. One point more is refused and
  // the balance stays at 1000. A negative cost is refused as well; taking -10 from 50 would
  // otherwise raise the balance to 60.
  const Case cases[] = {{1000, 1000, true, 0},
                        {1000, 1001, false, 1000},
                        {0, 0, true, 0},
                        {50, 10, true, 40},
                        {50, -10, false, 50}};
  for (const Case& c : cases) {
    // The balance is set directly for each case, so no case depends on what the one before it
    // spent.
    s.save->State().Point = c.balance;
    // Taken after the balance is set and before the purchase, so a difference further down can
    // only come from BuyItem.
    const std::string stored = SavePrefs().GetString("save");
    EXPECT_EQ(s.save->BuyItem(1, c.cost), c.bought) << c.balance << " " << c.cost;
    EXPECT_EQ(s.save->State().Point, c.after);
    EXPECT_EQ(SavePrefs().GetString("save"), stored) << "BuyItem leaves saving to its caller";
  }
}

TEST(SaveManager, UnlockPlayerSavesOnlyWhenSheIsNew) {
  SaveEnvironment env;
  SaveSession s;
  // The whole stored text is kept, so finding it equal after the first unlock shows that nothing
  // new was saved.
  const std::string before = SavePrefs().GetString("save");
  const std::size_t size = s.save->State().MyTeam.size();
  s.save->Unlock_Player(3);  // already in the squad
  EXPECT_EQ(s.save->State().MyTeam.size(), size);
  EXPECT_EQ(SavePrefs().GetString("save"), before);

  // Player 15 is not in the default squad, so this call has to add her at the end of the list and
  // save without a separate Save_State.
  s.save->Unlock_Player(15);
  ASSERT_EQ(s.save->State().MyTeam.size(), size + 1);
  EXPECT_EQ(s.save->State().MyTeam.back()->ID, 15);
  EXPECT_NE(SavePrefs().GetString("save"), before);
  EXPECT_EQ(StoredState()->MyTeam.back()->ID, 15);
  EXPECT_TRUE(s.save->IsPlayerAvailabled(15));
  // Player 16 was never unlocked, which shows that the check looks for the ID and does not just
  // report success.
  EXPECT_FALSE(s.save->IsPlayerAvailabled(16));
}

TEST(SaveManager, ItemsBecomeAvailableAndAreEquippedInTheirSlot) {
  SaveEnvironment env;
  SaveSession s;
  EXPECT_FALSE(s.save->IsItemAvailabled(2));
  // An item that has not been unlocked gives null, so callers have to test the result before using
  // it.
  EXPECT_EQ(s.save->FetchItemByID(2), nullptr);
  s.save->Unlock_to_AVA_Item(2);
  ASSERT_TRUE(s.save->IsItemAvailabled(2));
  // The whole record is compared, so a change to any default that a newly unlocked item gets shows
  // up here.
  EXPECT_EQ(*s.save->FetchItemByID(2), game::Availble_ItemData(2, 4, 0, false, true, true));
  EXPECT_EQ(StoredState()->items.size(), 1u);  // saved

  s.save->Unlock_to_AVA_Item(99);  // unknown: refused
  // The count is still 1 from item 2, so the refused ID left no empty entry behind.
  EXPECT_EQ(s.save->State().items.size(), 1u);

  const std::string stored = SavePrefs().GetString("save");
  s.save->selectItem(5, 2);  // item 2 sits in slot 2
  s.save->selectItem(5, 0);  // the super item in slot 0
  // All six slots start at -1. Item 2 goes to index 2 and item 0 to index 0, whatever the order of
  // the calls. Since 0 is a real item ID, an empty slot has to be -1 and cannot be 0.
  EXPECT_EQ(s.save->FetchMYTByID(5)->OwnerItems, (std::vector<int>{0, -1, 2, -1, -1, -1}));
  EXPECT_EQ(SavePrefs().GetString("save"), stored) << "equipping leaves saving to its caller";
  s.save->selectItem(15, 2);  // not in the squad: nothing
  // Selecting an item for someone outside the squad must not add her to it, so the lookup still
  // gives null.
  EXPECT_EQ(s.save->FetchMYTByID(15), nullptr);
  EXPECT_EQ(s.save->FetchMYTByID(12)->ID, 12);
}

TEST(SaveManager, ResetBringsBackDefaultsInTheSameLiveRecord) {
  SaveEnvironment env;
  SaveSession s;
  int respawns = 0;
  engine::Subscription sub = s.save->RespawnMyTeamRequested.Subscribe([&] { ++respawns; });
  // A second owner of the record, taken before the reset, makes it possible to tell a record
  // refilled in place from one that was replaced.
  const std::shared_ptr<game::GameData> live = s.data->gameData;
  s.save->State().Point = 3;
  s.save->Unlock_Player(15);
  live->TotalGamePoints = 5;
  // The value 5 is saved as well, so the reset has to overcome the settings file and not just the
  // values in memory.
  s.save->Save_GameData(false);

  EXPECT_TRUE(s.save->ResetSave());
  // One reset asks for one respawn, although it restores both progress and settings.
  EXPECT_EQ(respawns, 1);
  EXPECT_EQ(s.save->State().Point, 1000);
  EXPECT_EQ(s.Squad(), TestContent::ExpectedSquad());
  EXPECT_EQ(s.data->gameData, live) << "holders of the live record keep seeing it";
  EXPECT_EQ(live->TotalGamePoints, 15);  // the shipped default
  // A later settings save writes what the player changes after the reset.
  live->Difficulty = 0;
  s.save->Save_GameData(false);
  // The file is applied to a separate record, so the check reads what is on disk and not what is
  // live.
  game::GameData onDisk;
  ASSERT_TRUE(game::ApplyGameDataJson(
      onDisk, game::SettingsFileFormat::Unwrap(savetest::ReadText(SaveManager::SettingsFilePath()))));
  EXPECT_EQ(onDisk.Difficulty, 0);
  // The unlock above stored a record with 3 points, so 1000 here shows that the reset reached the
  // stored progress too.
  EXPECT_EQ(StoredState()->Point, 1000);
}

TEST(SaveManager, UndecodableProgressIsKeptAsideAndTheGameStartsAfresh) {
  struct Case {
    const char* name;
    bool changeKey;
    const char* stored;
  };
  // A null value keeps what the first session really saved and changes only the key. The second
  // value is not base64 at all. The third is well-formed base64, so it gets past the step that
  // stops the second and has to fail later.
  const Case cases[] = {{"changed key", true, nullptr},
                        {"not base64", false, "@@not base64@@"},
                        {"whole blocks of noise", false, "AAAAAAAAAAAAAAAAAAAAAA=="}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets an environment of its own, so the log searched below holds only this case's
    // kept-aside line.
    SaveEnvironment env;
    std::string old;
    {
      SaveSession s;
      // Any value other than the starting 1000 would do; it lets a fresh record be told from the
      // old one.
      s.save->State().Point = 4321;
      s.save->Save_State();
      old = SavePrefs().GetString("save");
    }
    if (c.stored) {
      old = c.stored;
      SavePrefs().SetString("save", old);
    }
    // The key changes after the first session has saved and before the second one reads. Changed
    // any earlier, the old value would have been written with the new key and would still open.
    if (c.changeKey) game::Helper::SetPrivateKey("a-different-key-string-0000");
    game::ClearSharedRecords();
    SaveSession s;
    EXPECT_EQ(s.save->State().Point, 1000);
    EXPECT_EQ(s.Squad(), TestContent::ExpectedSquad());
    // This decodes with the key now in force, so the fresh record must have been written with that
    // key.
    EXPECT_EQ(StoredState()->Point, 1000) << "a fresh progress record is stored";

    const std::string log = env.LogText();
    // The name of the kept-aside key is not fixed here, so it is taken from the log line that
    // reports it.
    const std::optional<std::string> kept = savetest::KeptAsideKey(log);
    ASSERT_TRUE(kept) << log;
    const std::string key = *kept;
    EXPECT_EQ(SavePrefs().GetString(key), old) << "the unreadable value is kept byte for byte";
    EXPECT_EQ(log.find("a-different-key-string"), std::string::npos);
    // This comes last because it switches the key back, after which the fresh record under "save"
    // would no longer decode.
    if (c.changeKey) {
      // With the old key the kept value still opens.
      game::Helper::SetPrivateKey(game::Helper::kDefaultPrivateKey);
      EXPECT_EQ(
          game::Helper::XmlDeserializeFromBytes(game::Helper::Convert_XMLToByte(SavePrefs().GetString(key)))
              ->Point,
          4321);
    }
  }
}

TEST(SaveManager, SaveSourceDecisionOffThePhoneWaitsThenAsksForTheTeam) {
  SaveEnvironment env;
  SaveSession s;
  int respawns = 0;
  std::vector<std::string> messages;
  engine::Subscription a = s.save->RespawnMyTeamRequested.Subscribe([&] { ++respawns; });
  engine::Subscription b = s.save->OnMessage.Subscribe([&](std::string m) { messages.push_back(m); });
  s.save->usePhoneSaveDecision = false;
  s.save->StartCoroutine(s.save->Decide_Use_Cloud_Local_SAVE());
  // Nothing is asked for within 55 frames, and after 65 the request has been made, so the wait
  // must end between the two. A change to the wait or to the frame length means choosing these
  // counts again.
  testkit::RunFrames(s.world, 55);
  EXPECT_EQ(respawns, 0) << "waits a second first";
  testkit::RunFrames(s.world, 10);
  EXPECT_EQ(respawns, 1);
  // Away from the phone no save source is announced; only the respawn request goes out.
  EXPECT_TRUE(messages.empty());
}

TEST(SaveManager, SaveSourceDecisionOnThePhone) {
  SaveEnvironment env;
  SaveSession s;
  s.save->usePhoneSaveDecision = true;
  s.save->Save_State();
  // Taken after a save, so there is a time to compare with; the cloud times in the cases are
  // offsets from it.
  const game::SaveTime local = *s.save->State().LastSavetime;
  struct Case {
    const char* name;
    bool cloud;
    // Added to the local save time, so a positive value means that the cloud save is later and a
    // negative one that it is earlier.
    game::SaveTicks cloudAge;
    const char* message;
    bool cloudWins;
  };
  // A single tick later is enough for the cloud to win. At an offset of 0 the local save is kept,
  // so the comparison must be strict.
  const Case cases[] = {
      {"no cloud", false, {}, "Using LocalSave, Cloud Save can't be loaded ", false},
      {"newer cloud", true, game::SaveTicks(1), "Using Cloud Save", true},
      {"older cloud", true, game::SaveTicks(-10'000'000), "Using Local Save", false},
      {"same moment", true, game::SaveTicks(0), "Using Local Save", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // When the cloud wins, the manager's pointer moves to the cloud record, so the local one is
    // held here to be put back.
    auto localState = s.save->state;
    // Cleared for each case; a cloud record left from an earlier case would spoil one that expects
    // none.
    s.save->stateFromCloud.reset();
    if (c.cloud) {
      s.save->stateFromCloud = std::make_shared<game::SaveState>();
      s.save->stateFromCloud->LastSavetime = local + c.cloudAge;
    }
    std::vector<std::string> messages;
    int respawns = 0;
    engine::Subscription a = s.save->OnMessage.Subscribe([&](std::string m) { messages.push_back(m); });
    engine::Subscription b = s.save->RespawnMyTeamRequested.Subscribe([&] { ++respawns; });
    s.save->StartCoroutine(s.save->Decide_Use_Cloud_Local_SAVE());
    // No frame has run since the coroutine started, so on the phone the decision has to be
    // complete within the start itself, with one message and one respawn.
    EXPECT_EQ(messages, std::vector<std::string>{c.message});
    EXPECT_EQ(respawns, 1);
    // This compares pointers: a cloud win means the manager now holds the cloud record itself.
    // Without a cloud record the right side is null and the live state is not, so the result is
    // false.
    EXPECT_EQ(s.save->state == s.save->stateFromCloud, c.cloudWins);
    s.world.Frame(kFrame);
    // Without this the older-cloud case would begin with the cloud record from the case before as
    // its local state.
    s.save->state = localState;
  }
}

TEST(SaveManager, ASecondManagerGoesAndTheFirstStays) {
  SaveEnvironment env;
  SaveSession s;
  engine::GameObject* other = engine::GameObject::Create("SaveManager (2)");
  SaveManager* second = other->AddComponent<SaveManager>();
  // Checked before a frame runs as well as after, so the newcomer may not take the slot even for a
  // moment.
  EXPECT_EQ(SaveManager::Ins, s.save);
  // Made while the object still exists, so that it can turn false once the object is destroyed.
  engine::Ref<engine::GameObject> ref(other);
  s.world.Frame(kFrame);
  EXPECT_FALSE(ref) << "the duplicate's object is destroyed";
  EXPECT_EQ(SaveManager::Ins, s.save);
  EXPECT_EQ(game::ProgressService::Ins, s.save) << "the duplicate never took the service's slot";
  (void)second;
  // The first one lives in the persistent scene.
  EXPECT_EQ(s.save->gameObject()->scene(), &s.world.scenes().persistentScene());
}

// The match and the team reach the manager only as the progress service it
// registers: the same live record, the same events, and nothing once it is gone.
TEST(SaveManager, TheProgressServiceIsTheLiveManagerUntilItIsDestroyed) {
  SaveEnvironment env;
  SaveSession s;
  game::ProgressService* service = game::ProgressService::Ins;
  ASSERT_EQ(service, s.save);
  // Comparing addresses proves that the service hands out the live record and not an equal copy.
  EXPECT_EQ(&service->State(), s.save->state.get());
  ASSERT_FALSE(s.save->State().MyTeam.empty());
  // This refers into the squad list, so it is used only before the reset below, which may rebuild
  // that list.
  const auto& first = s.save->State().MyTeam.front();
  EXPECT_EQ(service->FetchMYTByID(first->ID), first);
  EXPECT_EQ(service->FetchMYTByID(-1), nullptr);

  int respawns = 0;
  auto sub = service->RespawnMyTeamRequested.Subscribe([&] { ++respawns; });
  ASSERT_TRUE(s.save->ResetSaveState());
  EXPECT_EQ(respawns, 1) << "a reset asks the team to respawn through the service";
  EXPECT_EQ(&service->State(), s.save->state.get()) << "still the live record after the reset";

  engine::GameObject::Destroy(s.save->gameObject());
  // The slots are checked after a frame has run, and both must be null by then so that nobody
  // reaches a destroyed manager.
  s.world.Frame(kFrame);
  EXPECT_EQ(game::ProgressService::Ins, nullptr);
  EXPECT_EQ(SaveManager::Ins, nullptr);
}

TEST(SaveManager, FilledListsAreLeftAlone) {
  SaveEnvironment env;
  // With false the session leaves the first frame to the test, so an entry can be put in the team
  // list before the manager fills the content.
  SaveSession s(false);
  auto only = std::make_shared<game::TeamData>();
  s.data->TeamData.push_back(only);
  s.world.Frame(kFrame);
  ASSERT_EQ(s.data->TeamData.size(), 1u);
  EXPECT_EQ(s.data->TeamData[0], only);
  // The player list was empty and is filled as usual, so each list is judged by itself.
  EXPECT_EQ(s.data->PlayerData.size(), static_cast<std::size_t>(TestContent::kPlayers));
}

}  // namespace

namespace {

TEST(SaveManager, MissingProgressWithSettingsPresentStartsFreshProgressAndKeepsSettings) {
  SaveEnvironment env;
  {
    SaveSession first;
    first.data->gameData->TotalGamePoints = 21;
    ASSERT_TRUE(first.save->Save_GameData(false));
  }
  // The key is removed after the first session has ended, so that session cannot write it back.
  // The assertion also proves that there was a key to remove.
  ASSERT_TRUE(SavePrefs().DeleteKey("save"));
  game::ClearSharedRecords();
  SaveSession s;
  const std::string log = env.LogText();
  // Once on the first start, once now.
  EXPECT_EQ(SaveEnvironment::Count(log, "No save file found, creating a new save file"), 2) << log;
  EXPECT_EQ(SaveEnvironment::Count(log, "loaded settings from"), 1);
  EXPECT_TRUE(SavePrefs().HasKey("save"));
  EXPECT_EQ(s.Squad(), TestContent::ExpectedSquad());
  EXPECT_EQ(s.data->gameData->TotalGamePoints, 21) << "the settings are another record and stay";
}

}  // namespace

namespace {

TEST(SaveManager, ShownNamesAreFilledFromSurnamesOnceAndKept) {
  SaveEnvironment env;
  SaveSession s;
  // Two of the twenty names count as edited, so the call below has to add 20 - 2 = 18 and report
  // that number.
  s.save->State().edit_name = {"Edited0", "Edited1"};
  const std::string before = SavePrefs().GetString("save");
  EXPECT_EQ(s.save->FillShownNames(), TestContent::kPlayers - 2);
  ASSERT_EQ(s.save->State().edit_name.size(), static_cast<std::size_t>(TestContent::kPlayers));
  EXPECT_EQ(s.save->State().edit_name[0], "Edited0");  // edited names stay
  // Names are matched by position: index 2 is the first one without an edited name and takes that
  // player's surname.
  EXPECT_EQ(s.save->State().edit_name[2], "Surname2");
  EXPECT_EQ(s.save->State().edit_name.back(), "Surname19");
  EXPECT_NE(SavePrefs().GetString("save"), before);
  // No Save_State is called here, so FillShownNames itself has stored the longer list.
  EXPECT_EQ(StoredState()->edit_name, s.save->State().edit_name);
  const std::string after = SavePrefs().GetString("save");
  EXPECT_EQ(s.save->FillShownNames(), 0);
  EXPECT_EQ(SavePrefs().GetString("save"), after) << "nothing added, nothing saved";
}

}  // namespace
