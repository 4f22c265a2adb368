#include "save/SaveManager.h"

#include <ctime>
#include <filesystem>

#include "data/ContentLoader.h"
#include "data/ContentPaths.h"
#include "data/DataList.h"
#include "data/GameDataJson.h"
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

namespace game {

namespace fs = std::filesystem;

namespace {

engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Shared(); }

// "20240501-180409": a name part that sorts by time and suits file names.
std::string CompactLocalStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
  return buffer;
}

template <typename Record>
void FillList(std::vector<std::shared_ptr<Record>>& list, const char* folder, std::string (*pathOf)(int),
              const char* what) {
  if (!list.empty()) return;
  const int count = engine::Resources::CountInFolder(folder);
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

void SaveManager::Awake() {
  if (Ins && Ins != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  Ins = this;
  engine::World::Current().scenes().DontDestroyOnLoad(gameObject());
}

SaveManager::~SaveManager() {
  if (Ins == this) Ins = nullptr;
}

void SaveManager::OnDestroy() {
  if (Ins == this) Ins = nullptr;
}

void SaveManager::Start() {
  if (Ins != this) return;  // a second manager, on its way out
  dataList = DataList::Instance;
  if (!dataList) {
    engine::Log::Error("save manager started without a data holder; nothing loaded");
    return;
  }
  if (!GameDataBase) GameDataBase = LoadDefaultSettings();
  Initial_Team_Data();
  Initial_player_Data();
  Initial_Item_Data();
  Load_GameData();
  Load_LocalState();
  if (state->MyTeam.empty()) Default_MyTeamRoster();
}

DataList* SaveManager::Data() {
  if (!dataList) dataList = DataList::Instance;
  return dataList;
}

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
  if (!d || !d->PlayerData.empty()) return;
  FillList(d->PlayerData, kPlayerDataFolder, PlayerResourcePath, "player");
  for (std::size_t i = 0; i < d->PlayerData.size(); ++i) {
    auto& player = d->PlayerData[i];
    if (player && player->Image.empty()) player->Image = PortraitResourcePath(static_cast<int>(i));
  }
}

void SaveManager::Initial_Item_Data() {
  if (DataList* d = Data()) FillList(d->itemData, kItemDataFolder, ItemResourcePath, "item");
}

// ---- settings ----

void SaveManager::Load_GameData() {
  const std::string file = SettingsFilePath();
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    engine::Log::Info(kNoSettingsMessage);
    ResetAfterUnreadableOrMissingSettings();
    return;
  }
  std::string error;
  std::optional<std::string> bytes = engine::AtomicFile::Read(file, &error);
  std::string problem;
  if (!bytes) {
    problem = error;
  } else {
    try {
      const std::string json = SettingsFileFormat::Unwrap(*bytes);
      std::shared_ptr<GameData> record = ResourceGameData();
      if (ApplyGameDataJson(*record, json, &error)) {
        if (DataList* d = Data()) d->gameData = record;
        engine::Log::Info("loaded settings from {}", file);
        return;
      }
      problem = "the settings text is not a settings record: " + error;
    } catch (const SaveDataError& e) {
      problem = e.what();
    }
  }
  KeepSettingsFileAside(problem);
  ResetAfterUnreadableOrMissingSettings();
}

void SaveManager::KeepSettingsFileAside(const std::string& why) {
  const std::string file = SettingsFilePath();
  std::string aside = file + ".unreadable-" + CompactLocalStamp();
  std::error_code ec;
  for (int n = 2; fs::exists(aside, ec); ++n)
    aside = file + ".unreadable-" + CompactLocalStamp() + "-" + std::to_string(n);
  fs::rename(file, aside, ec);
  if (ec)
    engine::Log::Error(
        "settings file {} cannot be read ({}) and could not be kept aside ({}); starting afresh", file, why,
        ec.message());
  else
    engine::Log::Error("settings file {} cannot be read ({}); kept as {}; starting afresh", file, why, aside);
}

void SaveManager::ResetAfterUnreadableOrMissingSettings() {
  // A first start resets the progress too; progress already stored is kept
  // aside rather than deleted.
  if (std::optional<std::string> old = Prefs().Find(kSaveKey))
    KeepProgressAside(kReplacedKeyPrefix, *old, "the settings file was missing or unreadable");
  ResetSaveState();
}

bool SaveManager::IsSaveFile() const {
  std::error_code ec;
  return fs::is_directory(SaveFolderPath(), ec);
}

bool SaveManager::Save_GameData(bool reset) {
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
  if (!engine::AtomicFile::Write(file, SettingsFileFormat::Wrap(GameDataToJson(*record)), &error)) {
    engine::Log::Error("settings could not be saved to {}: {}", file, error);
    return false;
  }
  return true;
}

// ---- progress ----

void SaveManager::Load_LocalState() {
  std::optional<std::string> text = Prefs().Find(kSaveKey);
  if (!text) {
    engine::Log::Info(kNoProgressMessage);
    ResetSaveState();
    return;
  }
  try {
    state = Helper::XmlDeserializeFromBytes(Helper::Convert_XMLToByte(*text));
    engine::Log::Info("loaded progress: {} players, {} items, {} points, {} hearts", state->MyTeam.size(),
                      state->items.size(), state->Point, state->heart);
  } catch (const SaveDataError& e) {
    KeepProgressAside(kUnreadableKeyPrefix, *text, e.what());
    ResetSaveState();
  }
}

void SaveManager::KeepProgressAside(const std::string& prefix, const std::string& text, const char* why) {
  std::string key = prefix + FormatSaveTime(SaveTimeNow());
  for (int n = 2; Prefs().HasKey(key); ++n)
    key = prefix + FormatSaveTime(SaveTimeNow()) + "-" + std::to_string(n);
  if (Prefs().SetString(key, text))
    engine::Log::Error("stored progress set aside ({}); kept under key {}; starting afresh", why, key);
  else
    engine::Log::Error("stored progress set aside ({}) but could not be kept: {}", why, Prefs().lastError());
}

bool SaveManager::Save_State() {
  if (holdSaves_ > 0) return true;  // the operation holding saves stores the result itself
  state->LastSavetime = SaveTimeNow();
  try {
    const std::string text = Helper::Convert_ByteToXML(Helper::XmlSerializeToByte(state.get()));
    if (!Prefs().SetString(kSaveKey, text)) {
      engine::Log::Error("progress could not be saved: {}", Prefs().lastError());
      return false;
    }
  } catch (const SaveDataError& e) {
    engine::Log::Error("progress could not be saved: {}", e.what());
    return false;
  }
  return true;
}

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

bool SaveManager::ResetSave() {
  ResetSaveState();
  return true;
}

void SaveManager::ResetSaveState() {
  if (Prefs().HasKey(kSaveKey) && !Prefs().DeleteKey(kSaveKey))
    engine::Log::Error("old progress could not be deleted: {}", Prefs().lastError());
  state = std::make_shared<SaveState>();
  Save_GameData(true);
  Default_MyTeamRoster();
  Save_State();
  RespawnMyTeamRequested.Raise();
}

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
  --holdSaves_;
  Save_State();
}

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

bool SaveManager::BuyItem(int Item_ID, int cost) {
  if (cost < 0) {
    engine::Log::Error("refused a purchase of item {} at a negative cost {}", Item_ID, cost);
    return false;
  }
  if (state->Point < cost) return false;
  state->Point -= cost;
  return true;
}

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
  player->OwnerItems.resize(kItemSlotCount, -1);
  player->OwnerItems[static_cast<std::size_t>(item.Type)] = item.ID;
}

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
