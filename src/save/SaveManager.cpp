/*
 * Brings the game's records into play at start-up and stores what the player changes. Content
 * fills the data holder's lists first, then come the settings, then progress, because a fresh
 * roster is built from the team and player lists. Settings travel as wrapped JSON in a file;
 * progress travels as XML, encrypted and in Base64, under one key of the preference store. Stored
 * data that cannot be read is kept aside before anything replaces it. When that fails,
 * settingsHeld_, progressUnread_ or heldProgress_ remembers it, and the next save tries again
 * before it writes.
 */
#include "save/SaveManager.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string_view>

#include "data/ContentLoader.h"
#include "data/ContentPaths.h"
#include "data/DataList.h"
#include "data/GameDataJson.h"
#include "data/RecordJson.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Resources.h"
#include "save/Helper.h"
#include "save/SaveDataError.h"
#include "save/SettingsFileFormat.h"
#include "services/InfoPanelController.h"

namespace game {

namespace fs = std::filesystem;

namespace {

engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Shared(); }

// 64-bit FNV-1a of the bytes stored: what scripts/kill-test compares.
std::uint64_t SavedDigest(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (const char c : bytes) {
    // The cast matters where char is signed: a byte such as 0xE9 would otherwise widen to a value
    // with all its high bits set, and the same bytes would give another digest. The multiplication
    // wraps modulo 2^64, which unsigned arithmetic defines.
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

using engine::CompactLocalStamp;

// Fills an empty list so that the record of file i stands at index i. A record that fails to load
// still takes its place as a null: if number 2 of 5 fails, the list has five entries and number 3
// is still at index 3. Code that indexes these lists by id depends on this and must test the entry
// for null.
template <typename Record>
void FillList(std::vector<std::shared_ptr<Record>>& list, const char* folder, std::string (*pathOf)(int),
              const char* what) {
  if (!list.empty()) return;
  if (TakeCheckedRecords(list)) return;  // the start-up check read them already
  const int count = ContentRecordCount(folder);
  list.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    std::string error;
    auto record = LoadRecord<Record>(pathOf(i), &error);
    if (!record) engine::Log::Error("{} {} did not load: {}", what, pathOf(i), error);
    list.push_back(std::move(record));  // absent when it did not load
  }
}

// The defaults a reset writes: a copy of the shipped settings record, apart
// from the live one so that play never changes them.
std::shared_ptr<GameData> LoadDefaultSettings() {
  std::string error;
  if (auto record = LoadRecord<GameData>(kGameDataResource, &error)) return record;
  engine::Log::Error("settings resource {} did not load ({}); resets use built-in defaults",
                     kGameDataResource, error);
  return std::make_shared<GameData>();
}

}  // namespace

std::string SaveManager::SaveFolderPath() { return engine::DataFolder::persistentDataPath() + "/SaveData/"; }
std::string SaveManager::SettingsFolderPath() {
  return engine::DataFolder::persistentDataPath() + "/SaveData/GameData";
}
std::string SaveManager::SettingsFilePath() { return SettingsFolderPath() + "/Gamedata_1.quenza"; }

// The first manager to awake stays. A later one leaves before taking either instance, so Ins keeps
// pointing at the first, whose object outlives scene changes.
void SaveManager::Awake() {
  if (Ins && Ins != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  instance_.Take();
  serviceInstance_.Take();
  engine::World::Current().scenes().DontDestroyOnLoad(gameObject());
}

void SaveManager::OnDestroy() {
  instance_.Release();
  serviceInstance_.Release();
}

// The order of the steps matters: the defaults must be in GameDataBase before Load_GameData, which
// repairs and resets from them, and the content lists must be filled before Load_LocalState, which
// may have to build a roster. A data folder that cannot be written is reported, but the game still
// starts.
void SaveManager::Start() {
  if (Ins != this) return;  // a second manager, on its way out
  dataList = DataList::Instance;
  if (!dataList) {
    engine::Log::Error("save manager started without a data holder; nothing loaded");
    return;
  }
  if (!GameDataBase) GameDataBase = LoadDefaultSettings();
  // Temporaries left by a write that an earlier run did not finish.
  const std::string folder = engine::DataFolder::persistentDataPath();
  for (const std::string& f : {folder, SaveFolderPath(), SettingsFolderPath()})
    if (const int removed = engine::AtomicFile::RemoveStaleTemporaries(f))
      engine::Log::Info("removed {} unfinished temporary files in {}", removed, f);
  std::string why;
  engine::DataFolder::EnsureExists(folder);
  if (!engine::DataFolder::IsWritable(folder, &why))
    TellPlayer("The data folder " + folder + " cannot be written (" + why +
               "): progress and settings will not be saved");
  if (std::string notice = Prefs().TakeStartNotice(); !notice.empty()) TellPlayer(notice);
  Initial_Team_Data();
  Initial_player_Data();
  Initial_Item_Data();
  Load_GameData();
  Load_LocalState();
  // Covers a stored record that read back well but holds no players. A fresh start has already
  // built its roster inside Load_LocalState.
  if (state->MyTeam.empty()) Default_MyTeamRoster();
}

// Looks the holder up again while none is known, so methods called before Start can work too. The
// result may still be null, which is why callers test it.
DataList* SaveManager::Data() {
  if (!dataList) dataList = DataList::Instance;
  return dataList;
}

// Returns the shared settings record that is in play, not a private copy: writing through the
// pointer changes what its other holders see. LoadDefaultSettings is the counterpart that gives a
// separate record.
std::shared_ptr<GameData> SaveManager::ResourceGameData() {
  std::string error;
  auto record = LoadSharedRecord<GameData>(kGameDataResource, &error);
  if (!record) {
    // Checked at start-up; should the resource vanish later, keep a record anyway.
    engine::Log::Error("settings resource {} did not load ({}); using built-in defaults", kGameDataResource,
                       error);
    record = std::make_shared<GameData>();
  }
  return record;
}

// ---- content ----

void SaveManager::Initial_Team_Data() {
  if (DataList* d = Data()) FillList(d->TeamData, kTeamDataFolder, TeamResourcePath, "team");
}

void SaveManager::Initial_player_Data() {
  DataList* d = Data();
  // FillList makes the same test for an empty list, but without this one the portrait loop below
  // would run again on every call.
  if (!d || !d->PlayerData.empty()) return;
  FillList(d->PlayerData, kPlayerDataFolder, PlayerResourcePath, "player");
  for (std::size_t i = 0; i < d->PlayerData.size(); ++i) {
    auto& player = d->PlayerData[i];
    // A portrait named by the record itself wins; only an empty one is derived, from the list
    // index, which is also the number of the player's file.
    if (player && player->Image.empty()) player->Image = PortraitResourcePath(static_cast<int>(i));
  }
}

void SaveManager::Initial_Item_Data() {
  if (DataList* d = Data()) FillList(d->itemData, kItemDataFolder, ItemResourcePath, "item");
}

// ---- settings ----

void SaveManager::Load_GameData() {
  // Ends in one of four ways: no file, so the defaults are written; a good file, taken as it is; a
  // file with some unusable values, repaired and rewritten; or an unreadable file, replaced by the
  // defaults. In the last two the old file must first be moved aside, and if that fails nothing is
  // written over it.
  const std::string file = SettingsFilePath();
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    // Only the settings are new: progress already stored stays in play.
    engine::Log::Info(kNoSettingsMessage);
    Save_GameData(true);
    return;
  }
  std::string error;
  std::optional<std::string> bytes = engine::AtomicFile::Read(file, &error);
  std::string problem;
  std::vector<std::string> repairs;
  std::shared_ptr<GameData> record = ResourceGameData();
  if (!bytes) {
    problem = error;
  } else {
    try {
      const std::string json = SettingsFileFormat::Unwrap(*bytes);
      // The JSON is applied to a copy. The live record is assigned only once the text has been
      // accepted and its values checked, so a text that fails halfway leaves the live settings
      // untouched.
      GameData applied = *record;
      if (ApplyRecordJsonMembers(applied, json, &repairs, &error)) {
        ReplaceUnofferedSettings(applied, repairs);
        *record = applied;
      } else {
        problem = "the settings text is not a settings record: " + error;
      }
    } catch (const std::exception& e) {
      // An exception from unwrapping or applying the text becomes an ordinary problem text, so
      // damaged bytes take the same path as a file that could not be read.
      problem = e.what();
    }
  }
  if (problem.empty()) {
    if (DataList* d = Data()) d->gameData = record;
    if (repairs.empty()) {
      engine::Log::Info("loaded settings from {}", file);
      return;
    }
    for (const std::string& repair : repairs) engine::Log::Error("settings file {}: {}", file, repair);
    engine::Log::Info("loaded settings from {} with {} values replaced by the defaults", file,
                      repairs.size());
    // The file as it was is kept; the repaired record takes its place.
    if (KeepSettingsFileAside("unreadable", "some values could not be used")) Save_GameData(false);
    // When the file could not be moved, the repaired values are still in play; they reach the disk
    // with the first later save that manages to move it.
    return;
  }
  if (KeepSettingsFileAside("unreadable", problem)) {
    TellPlayer("Settings could not be read; they were kept aside and the defaults are used");
    Save_GameData(true);
    return;
  }
  // Play with the defaults, leaving the file as it is.
  *record = GameDataBase ? *GameDataBase : GameData{};
  if (DataList* d = Data()) d->gameData = record;
}

// Checks each field against the values allowed for it and adds one line to repairs for each
// replacement. The default is used if it passes the same test, else the built-in value. For
// example, a TotalGameSets of 4 with a default of 3 becomes 3; were the default 4 as well, the
// built-in value would be used.
void SaveManager::ReplaceUnofferedSettings(GameData& record, std::vector<std::string>& repairs) {
  const GameData builtIn;
  const GameData& defaults = GameDataBase ? *GameDataBase : builtIn;
  auto offeredPoints = [](int v) { return v == 25 || v == 21 || v == 15 || v == 11 || v == 5; };
  auto offeredDifficulty = [](int v) { return v >= 0 && v <= 2; };
  // An even count lets a tie run into a set whose scores have no place.
  auto offeredSets = [](int v) { return v >= 1 && v <= 9 && v % 2 == 1; };
  auto offeredLevel = [](float v) { return std::isfinite(v) && v >= -80.0f && v <= 0.0f; };
  auto replace = [&](const char* name, auto& field, auto builtInValue, auto defaultValue, auto offered) {
    if (offered(field)) return;
    const auto value = offered(defaultValue) ? defaultValue : builtInValue;
    std::ostringstream line;
    line << name << ": " << field << " is not a value the settings offer; " << value << " is used";
    repairs.push_back(line.str());
    field = value;
  };
  replace("TotalGamePoints", record.TotalGamePoints, builtIn.TotalGamePoints, defaults.TotalGamePoints,
          offeredPoints);
  replace("TotalGameSets", record.TotalGameSets, builtIn.TotalGameSets, defaults.TotalGameSets, offeredSets);
  replace("Difficulty", record.Difficulty, builtIn.Difficulty, defaults.Difficulty, offeredDifficulty);
  replace("Audio_MusicLevel", record.Audio_MusicLevel, builtIn.Audio_MusicLevel, defaults.Audio_MusicLevel,
          offeredLevel);
  replace("Audio_SFXLevel", record.Audio_SFXLevel, builtIn.Audio_SFXLevel, defaults.Audio_SFXLevel,
          offeredLevel);
}

// Moves the settings file to "<file>.<tag>-<time>"; false (and the file left
// where it is, and nothing to write over it) when that failed.
bool SaveManager::KeepSettingsFileAside(const char* tag, const std::string& why) {
  const std::string file = SettingsFilePath();
  const std::string base = file + "." + tag + "-" + CompactLocalStamp();
  std::string aside = base;
  std::error_code ec;
  // Finds a free name when the stamp is already taken: base, then base-2, then base-3, so an
  // earlier copy is not overwritten.
  for (int n = 2; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
  std::string error;
  if (!engine::AtomicFile::MoveAside(file, aside, &error)) {
    // Makes Save_GameData try this move again before it writes, so the file left in place is not
    // lost to the next save.
    settingsHeld_ = true;
    engine::Log::Error("settings file {} ({}) could not be kept aside: {}", file, why, error);
    TellPlayer("Settings could not be kept aside (" + error + "); they will not be saved");
    return false;
  }
  settingsHeld_ = false;
  engine::Log::Error("settings file {}: {}; kept as {}", file, why, aside);
  return true;
}
// Tells whether the save folder exists. It says nothing about whether settings or progress are
// stored.
bool SaveManager::IsSaveFile() const {
  std::error_code ec;
  return fs::is_directory(SaveFolderPath(), ec);
}

// With reset the defaults are copied into the live record first, and they stay in play even if the
// write then fails. Without it the live record is stored as it stands. On false the player has
// already been told why.
bool SaveManager::Save_GameData(bool reset) {
  // A settings file that could not be moved aside earlier must go first, because the write below
  // replaces whatever stands at that path.
  if (settingsHeld_ && !KeepSettingsFileAside("unreadable", "kept from start-up")) return false;
  if (!IsSaveFile()) engine::DataFolder::EnsureExists(SaveFolderPath());
  std::error_code ec;
  if (!fs::is_directory(SettingsFolderPath(), ec)) engine::DataFolder::EnsureExists(SettingsFolderPath());

  // The live record is always the settings resource, so every holder of it
  // keeps seeing the live values; a reset copies the defaults into it.
  std::shared_ptr<GameData> record = ResourceGameData();
  if (reset) {
    if (!GameDataBase) GameDataBase = LoadDefaultSettings();
    *record = *GameDataBase;
  }
  if (DataList* d = Data()) d->gameData = record;

  std::string error;
  const std::string file = SettingsFilePath();
  const std::string bytes = SettingsFileFormat::Wrap(GameDataToJson(*record));
  // Each save says what it is about to store and when it has, so a run
  // killed at any moment can be checked against what it last stored whole.
  engine::Log::Info("writing settings, digest {:016x}", SavedDigest(bytes));
  if (!engine::AtomicFile::Write(file, bytes, &error)) {
    engine::Log::Error("settings could not be saved to {}: {}", file, error);
    TellPlayer("Settings could not be saved (" + error + ")");
    return false;
  }
  engine::Log::Info("saved settings");
  return true;
}

// ---- progress ----

void SaveManager::Load_LocalState() {
  std::optional<std::string> text = Prefs().Find(kSaveKey);
  // Find gives nothing both for an absent key and for a failed read; lastReadFailed tells them
  // apart. The flag has to be set before StartFreshProgress, since building the roster ends in
  // Save_State, which would otherwise write over progress that may still be there.
  if (!text && Prefs().isOpen() && Prefs().lastReadFailed()) {
    // Not known to be absent: play a fresh game without writing over it.
    progressUnread_ = true;
    TellPlayer("Saved progress could not be read (" + Prefs().lastError() +
               "); a new game was started but it will not be saved");
    StartFreshProgress();
    return;
  }
  if (!text) {
    engine::Log::Info(kNoProgressMessage);
    StartFreshProgress();
    return;
  }
  std::string why;
  try {
    // Undoes the steps of Save_State in reverse: Base64, then the cipher, then XML. A failure in
    // any of them throws before state is assigned.
    state = Helper::XmlDeserializeFromBytes(Helper::Convert_XMLToByte(*text));
    engine::Log::Info("loaded progress: {} players, {} items, {} points, {} hearts", state->MyTeam.size(),
                      state->items.size(), state->Point, state->heart);
    return;
  } catch (const std::exception& e) {
    why = e.what();
  }
  // Only the progress starts afresh: the settings just loaded stay.
  if (KeepProgressAside(kUnreadableKeyPrefix, *text, why)) {
    TellPlayer("Saved progress could not be read; it was kept aside and a new game was started");
  } else {
    // Set before StartFreshProgress for the same reason as progressUnread_: the save at the end of
    // the roster must find it and try to keep the text before replacing it.
    heldProgress_ = *text;
    TellPlayer("Saved progress could not be read nor kept aside (" + Prefs().lastError() +
               "); a new game was started but it will not be saved");
  }
  StartFreshProgress();
}

// The roster is built, and its save attempted, before the event is raised, so listeners find the
// new team in state.
void SaveManager::StartFreshProgress() {
  state = std::make_shared<SaveState>();
  Default_MyTeamRoster();
  RespawnMyTeamRequested.Raise();
}

// Copies the text to a key of its own and leaves kSaveKey alone; replacing or deleting the
// original is up to the caller, and only after true. A key already in use gets -2, then -3 and so
// on.
bool SaveManager::KeepProgressAside(const std::string& prefix, const std::string& text,
                                    const std::string& why) {
  std::string key = prefix + FormatSaveTime(SaveTimeNow());
  for (int n = 2; Prefs().HasKey(key); ++n)
    key = prefix + FormatSaveTime(SaveTimeNow()) + "-" + std::to_string(n);
  if (!Prefs().SetString(key, text)) {
    engine::Log::Error("stored progress set aside ({}) but could not be kept: {}", why, Prefs().lastError());
    return false;
  }
  // Read back: the copy must be there before the original may go.
  if (Prefs().Find(key) != text) {
    engine::Log::Error("stored progress set aside ({}) but the copy under {} does not read back", why, key);
    return false;
  }
  engine::Log::Error("stored progress set aside ({}); kept under key {}; starting afresh", why, key);
  return true;
}

// Settles what start-up left open before it writes: first progress that could not be read, then
// progress that could not be kept aside. Either one failing ends the save with the stored value
// untouched. While saves are held it returns true although nothing has been stored yet.
bool SaveManager::Save_State() {
  if (holdSaves_ > 0) return true;  // the operation holding saves stores the result itself
  if (progressUnread_) {
    std::optional<std::string> stored = Prefs().Find(kSaveKey);
    if (!stored && Prefs().lastReadFailed()) {
      TellPlayer("Progress was not saved: the saved progress could not be read (" + Prefs().lastError() +
                 ")");
      return false;
    }
    // The store has answered, so the doubt is over. A record found now moves to heldProgress_,
    // which survives a failed copy and is tried again at the next save.
    progressUnread_ = false;
    if (stored) heldProgress_ = *stored;  // kept aside before this game replaces it
  }
  if (heldProgress_) {
    if (!KeepProgressAside(kUnreadableKeyPrefix, *heldProgress_, "unreadable at start-up")) {
      TellPlayer("Progress was not saved: the unreadable saved progress could not be kept aside (" +
                 Prefs().lastError() + ")");
      return false;
    }
    heldProgress_.reset();
  }
  // Stamped before serialising so that the time is part of the stored record;
  // Decide_Use_Cloud_Local_SAVE compares it.
  state->LastSavetime = SaveTimeNow();
  try {
    const std::string text = Helper::Convert_ByteToXML(Helper::XmlSerializeToByte(state.get()));
    engine::Log::Info("writing progress, digest {:016x}", SavedDigest(text));
    if (!Prefs().SetString(kSaveKey, text)) {
      engine::Log::Error("progress could not be saved: {}", Prefs().lastError());
      TellPlayer("Progress could not be saved (" + Prefs().lastError() + ")");
      return false;
    }
    engine::Log::Info("saved progress");
  } catch (const std::exception& e) {
    engine::Log::Error("progress could not be saved: {}", e.what());
    TellPlayer(std::string("Progress could not be saved (") + e.what() + ")");
    return false;
  }
  return true;
}

// Logs the notice and adds it to playerNotices, then sends it either to standard error or to the
// queue for the info panel.
void SaveManager::TellPlayer(const std::string& text) {
  engine::Log::Error("told the player: {}", text);
  playerNotices.push_back(text);
  if (noticesOnStandardError) {
    std::cerr << "quenza: " << text << "\n";
    return;
  }
  pendingNotices_.push_back(text);
  ShowPendingNotices();
}

void SaveManager::Update() { ShowPendingNotices(); }

void SaveManager::ShowPendingNotices() {
  // Notices raised before the panel exists stay queued, and Update tries again each frame. Those
  // waiting together are shown as one text, a line break between them.
  if (pendingNotices_.empty() || !InfoPanelController::Ins) return;
  std::string text;
  for (const std::string& notice : pendingNotices_) text += (text.empty() ? "" : "\n") + notice;
  pendingNotices_.clear();
  InfoPanelController::Ins->InfoPanelOn(text, kNoticeSeconds);
}

// The cloud record wins only with a strictly later save time; at equal times the local one stays.
// The choice changes state in memory and is not stored here. The respawn event is raised on either
// path.
engine::Coroutine SaveManager::Decide_Use_Cloud_Local_SAVE() {
  if (usePhoneSaveDecision) {
    if (!stateFromCloud) {
      OnMessage.Raise("Using LocalSave, Cloud Save can't be loaded ");
    } else if (stateFromCloud->LastSavetime > state->LastSavetime) {
      OnMessage.Raise("Using Cloud Save");
      state = stateFromCloud;
    } else {
      OnMessage.Raise("Using Local Save");
    }
  } else {
    co_await engine::Wait::Seconds(1.0f);
  }
  RespawnMyTeamRequested.Raise();
  co_await engine::Wait::NextFrame();
}

// ---- reset ----

bool SaveManager::ResetSave() { return ResetSaveState(); }

// Copies the progress aside, then moves the settings file, and only then replaces anything. If the
// settings cannot be moved, the progress under kSaveKey is still whole and merely has an extra
// copy.
bool SaveManager::ResetSaveState() {
  // Nothing is replaced before its copy aside is stored.
  std::optional<std::string> old = Prefs().Find(kSaveKey);
  if (!old && Prefs().isOpen() && Prefs().lastReadFailed()) {
    TellPlayer("The reset was not done: the current progress could not be read (" + Prefs().lastError() +
               ")");
    return false;
  }
  progressUnread_ = false;
  // With nothing stored, heldProgress_ is left as it is, so a text still waiting there is kept
  // aside by the save further down.
  if (old) {
    if (!KeepProgressAside(kReplacedKeyPrefix, *old, "reset")) {
      TellPlayer("The reset was not done: the current progress could not be kept aside (" +
                 Prefs().lastError() + ")");
      return false;
    }
    heldProgress_.reset();  // kept now, under the reset's key
  }
  std::error_code ec;
  if (fs::exists(SettingsFilePath(), ec) && !KeepSettingsFileAside("before-reset", "reset")) {
    TellPlayer("The reset was not done: the current settings could not be kept aside");
    return false;
  }
  // A failed deletion is only logged, because the save below writes to the same key.
  if (Prefs().HasKey(kSaveKey) && !Prefs().DeleteKey(kSaveKey))
    engine::Log::Error("old progress could not be deleted: {}", Prefs().lastError());
  state = std::make_shared<SaveState>();
  const bool settingsSaved = Save_GameData(true);
  Default_MyTeamRoster();
  // The roster step has already tried to save but returns no result; this call supplies it. Both
  // results are taken before they are combined, so failed settings do not keep the progress from
  // being stored.
  const bool progressSaved = Save_State();
  RespawnMyTeamRequested.Raise();
  // A save that failed has told the player; "Reset Completed" would be untrue
  // and its count-down would cover that notice.
  return settingsSaved && progressSaved;
}

// The mates of team 0 come first in the roster, followed by the other players who qualify.
// Unlock_Player skips those already present, so a player named by both appears once.
void SaveManager::Default_MyTeamRoster() {
  // Each unlock would save; the roster is saved once, whole, at the end.
  ++holdSaves_;
  state->MyTeam.clear();
  DataList* d = Data();
  if (!d || d->TeamData.empty() || !d->TeamData[0] || !d->TeamData[0]->TeamMates) {
    engine::Log::Error("the own team (team 0) is missing; the roster stays empty");
  } else {
    for (int id : *d->TeamData[0]->TeamMates) Unlock_Player(id);
  }
  Unlock_AllPlayer();
  // Must come before Save_State, which stores nothing while the count is above zero.
  --holdSaves_;
  Save_State();
}

// Adds only players whose Qualified_LV_MyTeam does not exceed the number of teams: with 8 teams,
// level 8 is unlocked and level 9 is not.
void SaveManager::Unlock_AllPlayer() {
  DataList* d = Data();
  if (!d) return;
  const int teams = static_cast<int>(d->TeamData.size());
  for (const auto& player : d->PlayerData)
    if (player && player->Qualified_LV_MyTeam <= teams) Unlock_Player(player->ID);
}

void SaveManager::Unlock_Player(int ID) {
  if (IsPlayerAvailabled(ID)) return;
  state->MyTeam.push_back(std::make_shared<MYT_PlayerData>(ID));
  Save_State();
}

// ---- items and points ----

bool SaveManager::IsPlayerAvailabled(int player_ID) const { return FetchMYTByID(player_ID) != nullptr; }

bool SaveManager::IsItemAvailabled(int Item_ID) const { return FetchItemByID(Item_ID) != nullptr; }

// Meant for an item not yet in state->items: the entry is appended without a search, and
// FetchItemByID returns the first match. The quantity starts from the item's content record.
void SaveManager::Unlock_to_AVA_Item(int Item_ID) {
  DataList* d = Data();
  if (!d || Item_ID < 0 || Item_ID >= static_cast<int>(d->itemData.size()) || !d->itemData[Item_ID]) {
    engine::Log::Error("cannot make unknown item {} available", Item_ID);
    return;
  }
  state->items.push_back(
      std::make_shared<Availble_ItemData>(Item_ID, d->itemData[Item_ID]->QTY, 0, false, true, true));
  Save_State();
}

// Only takes the points; adding the item and saving are left to the caller. A cost equal to the
// balance is accepted, so 300 points pay for a cost of 300 and leave 0. A negative cost is refused
// because subtracting it would add points.
bool SaveManager::BuyItem(int Item_ID, int cost) {
  if (cost < 0) {
    engine::Log::Error("refused a purchase of item {} at a negative cost {}", Item_ID, cost);
    return false;
  }
  if (state->Point < cost) return false;
  state->Point -= cost;
  return true;
}

// Gives the entry itself, not a copy, so changes made through the pointer go into the progress
// record. Null when no entry has the id.
std::shared_ptr<Availble_ItemData> SaveManager::FetchItemByID(int id) const {
  for (const auto& item : state->items)
    if (item && item->ID == id) return item;
  return nullptr;
}

std::shared_ptr<MYT_PlayerData> SaveManager::FetchMYTByID(int id) const {
  for (const auto& player : state->MyTeam)
    if (player && player->ID == id) return player;
  return nullptr;
}

// P_Index is matched against player ids, not used as a position in the roster. The item replaces
// whatever the player wore in the slot given by its Type. Nothing is saved here, so the caller has
// to do it.
void SaveManager::selectItem(int P_Index, int selectedItem) {
  DataList* d = Data();
  if (!d || selectedItem < 0 || selectedItem >= static_cast<int>(d->itemData.size()) ||
      !d->itemData[selectedItem]) {
    engine::Log::Error("cannot equip unknown item {}", selectedItem);
    return;
  }
  const std::shared_ptr<MYT_PlayerData> player = FetchMYTByID(P_Index);
  if (!player) {
    engine::Log::Error("cannot equip item {} on player {}: she is not in the own team", selectedItem,
                       P_Index);
    return;
  }
  const ItemData& item = *d->itemData[selectedItem];
  if (item.Type < 0 || item.Type >= kItemSlotCount) {
    engine::Log::Error("item {} names slot {}, which a player does not have", selectedItem, item.Type);
    return;
  }
  // Brings a shorter list up to full length before the slot is written; added slots hold -1, which
  // is no item id, and existing ones keep theirs.
  player->OwnerItems.resize(kItemSlotCount, -1);
  player->OwnerItems[static_cast<std::size_t>(item.Type)] = item.ID;
}

// Extends edit_name, which is indexed by player id, to cover the whole player list. Names already
// there are not touched, and an absent player gets an empty string so that later ids keep their
// places. With 10 names and 12 players it adds ids 10 and 11, saves once and returns 2; a repeated
// call adds nothing and does not save.
int SaveManager::FillShownNames() {
  DataList* d = Data();
  if (!d) return 0;
  std::vector<std::string>& names = state->edit_name;
  int added = 0;
  for (std::size_t id = names.size(); id < d->PlayerData.size(); ++id) {
    const auto& player = d->PlayerData[id];
    names.push_back(player ? player->Surname : std::string());
    ++added;
  }
  if (added > 0) Save_State();
  return added;
}

}  // namespace game
