/*
 * Turns content resources into records by fetching a resource's text and applying its JSON to a
 * fresh object. Beside that sit two stores, each split by record type: a map of shared records by
 * path, filled by LoadSharedRecord, and a list that KeepCheckedRecords fills and
 * TakeCheckedRecords moves out once. Both stores are static and have no lock here, so calls that
 * touch them must not overlap between threads.
 */
#include "data/ContentLoader.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "data/ContentPaths.h"
#include "data/RecordJson.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Resources.h"

namespace game {
namespace {

// Each record type gets its own map, because a static inside a function template exists once per
// instantiation.
template <typename Record>
std::map<std::string, std::shared_ptr<Record>>& SharedRecords() {
  static std::map<std::string, std::shared_ptr<Record>> records;
  return records;
}

template <typename Record>
std::vector<std::shared_ptr<Record>>& CheckedRecords() {
  static std::vector<std::shared_ptr<Record>> records;
  return records;
}

// Declared without a general body, so a record type that has no specialisation below fails at link
// time instead of counting the wrong folder.
template <typename Record>
const char* FolderOf();
template <>
const char* FolderOf<TeamData>() {
  return kTeamDataFolder;
}
template <>
const char* FolderOf<PlayerData>() {
  return kPlayerDataFolder;
}
template <>
const char* FolderOf<ItemData>() {
  return kItemDataFolder;
}

// The content folder the kept records came from.
std::string& CheckedRecordsFrom() {
  static std::string from;
  return from;
}

// One origin covers all three lists, so they are dropped together with it.
void DropCheckedRecords() {
  CheckedRecordsFrom().clear();
  CheckedRecords<TeamData>().clear();
  CheckedRecords<PlayerData>().clear();
  CheckedRecords<ItemData>().clear();
}

template <typename Record>
std::vector<std::shared_ptr<Record>> LoadFolder(const char* folder,
                                                const std::function<std::string(int)>& pathOf) {
  const int count = ContentRecordCount(folder);
  std::vector<std::shared_ptr<Record>> records;
  records.reserve(static_cast<std::size_t>(count));
  // A failed load still pushes its empty pointer; skipping it would shift later records away from
  // the number in their file name.
  for (int i = 0; i < count; ++i) records.push_back(LoadRecord<Record>(pathOf(i)));
  return records;
}

}  // namespace

int ContentRecordCount(const char* folder) {
  const std::string name = folder;
  std::string prefix;
  if (name == kTeamDataFolder)
    prefix = "Team_";
  else if (name == kPlayerDataFolder)
    prefix = "Player_";
  else if (name == kItemDataFolder)
    prefix = "Item_";
  else
    return engine::Resources::CountInFolder(name);
  return engine::Resources::CountNumbered(name, prefix);
}

template <typename Record>
std::shared_ptr<Record> LoadRecord(const std::string& path, std::string* error) {
  const auto text = engine::Resources::LoadText(path);
  if (!text) {
    if (error) *error = "missing or unreadable";
    return nullptr;
  }
  auto record = std::make_shared<Record>();
  std::string why;
  // The record is handed out only after the JSON has been applied in full, so a half-filled one is
  // discarded here.
  if (!ApplyRecordJson(*record, *text, &why)) {
    if (error) *error = why;
    return nullptr;
  }
  return record;
}

template <typename Record>
std::shared_ptr<Record> LoadSharedRecord(const std::string& path, std::string* error) {
  auto& records = SharedRecords<Record>();
  // A hit returns before `error` is touched, so callers should judge by the pointer, not by the
  // text.
  if (auto it = records.find(path); it != records.end()) return it->second;
  auto record = LoadRecord<Record>(path, error);
  if (record) records.emplace(path, record);
  return record;
}

// Holders of old records keep them alive, but the next shared load of the same path makes a new
// object, and the two no longer see each other's changes.
void ClearSharedRecords() {
  SharedRecords<GameData>().clear();
  SharedRecords<TeamData>().clear();
  SharedRecords<PlayerData>().clear();
  SharedRecords<ItemData>().clear();
  DropCheckedRecords();
}

void KeepCheckedRecords(std::vector<std::shared_ptr<TeamData>> teams,
                        std::vector<std::shared_ptr<PlayerData>> players,
                        std::vector<std::shared_ptr<ItemData>> items) {
  CheckedRecordsFrom() = engine::DataFolder::contentPath();
  CheckedRecords<TeamData>() = std::move(teams);
  CheckedRecords<PlayerData>() = std::move(players);
  CheckedRecords<ItemData>() = std::move(items);
}

// On false, `into` is left as it was and the caller has to read the folder itself.
template <typename Record>
bool TakeCheckedRecords(std::vector<std::shared_ptr<Record>>& into) {
  auto& kept = CheckedRecords<Record>();
  if (kept.empty()) return false;
  // Read from another content folder than the one in use now: stale.
  if (CheckedRecordsFrom() != engine::DataFolder::contentPath()) {
    DropCheckedRecords();
    return false;
  }
  // Emptied before the count is compared, so a mismatched list is gone too: with 20 records kept
  // and 21 files now present, this call and the next both give false.
  std::vector<std::shared_ptr<Record>> taken = std::move(kept);
  kept.clear();
  if (static_cast<int>(taken.size()) != ContentRecordCount(FolderOf<Record>())) return false;
  into = std::move(taken);
  return true;
}

std::vector<std::shared_ptr<TeamData>> LoadAllTeams() {
  return LoadFolder<TeamData>(kTeamDataFolder, TeamResourcePath);
}
std::vector<std::shared_ptr<PlayerData>> LoadAllPlayers() {
  return LoadFolder<PlayerData>(kPlayerDataFolder, PlayerResourcePath);
}
std::vector<std::shared_ptr<ItemData>> LoadAllItems() {
  return LoadFolder<ItemData>(kItemDataFolder, ItemResourcePath);
}

// The template bodies live in this source file, so other sources can link only to the types
// instantiated here; a new record type needs its own lines.
template std::shared_ptr<GameData> LoadRecord<GameData>(const std::string&, std::string*);
template std::shared_ptr<TeamData> LoadRecord<TeamData>(const std::string&, std::string*);
template std::shared_ptr<PlayerData> LoadRecord<PlayerData>(const std::string&, std::string*);
template std::shared_ptr<ItemData> LoadRecord<ItemData>(const std::string&, std::string*);
template bool TakeCheckedRecords<TeamData>(std::vector<std::shared_ptr<TeamData>>&);
template bool TakeCheckedRecords<PlayerData>(std::vector<std::shared_ptr<PlayerData>>&);
template bool TakeCheckedRecords<ItemData>(std::vector<std::shared_ptr<ItemData>>&);
template std::shared_ptr<GameData> LoadSharedRecord<GameData>(const std::string&, std::string*);
template std::shared_ptr<TeamData> LoadSharedRecord<TeamData>(const std::string&, std::string*);
template std::shared_ptr<PlayerData> LoadSharedRecord<PlayerData>(const std::string&, std::string*);
template std::shared_ptr<ItemData> LoadSharedRecord<ItemData>(const std::string&, std::string*);

}  // namespace game
