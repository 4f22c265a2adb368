/*
 * Checks teams, players and items against each other and returns the first problem as a message
 * naming the file or folder. Both entry routes, lists already in memory and a fresh read of the
 * folders, end in Check, which first proves that entries are present and numbered by position. The
 * later checks rely on that: they follow pointers without testing them and use an ID as an index.
 * The folder route also collects load errors, tries the settings record and can pass the records
 * on to the content loader.
 */
#include "data/ContentValidation.h"

#include <set>

#include "data/ContentLoader.h"
#include "data/ContentPaths.h"
#include "data/DataList.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Resources.h"

namespace game {
namespace {

// The file a resource lives in, or would live in when it is missing.
std::string FileOf(const std::string& resourcePath) {
  // An empty result means nothing was found, so the message names the place where the file is
  // expected.
  std::string file = engine::Resources::Resolve(resourcePath);
  if (file.empty()) file = engine::DataFolder::contentPath() + "/" + resourcePath + ".json";
  return file;
}

std::string Broken(const std::string& resourcePath, const std::string& problem) {
  return "Broken content: " + FileOf(resourcePath) + ": " + problem;
}

std::string BrokenFolder(const char* folder, const std::string& problem) {
  return "Broken content: " + engine::DataFolder::contentPath() + "/" + folder + ": " + problem;
}

using Teams = std::vector<std::shared_ptr<TeamData>>;
using Players = std::vector<std::shared_ptr<PlayerData>>;
using Items = std::vector<std::shared_ptr<ItemData>>;

// Why each entry failed to load, when known (same indexes as the lists).
struct LoadErrors {
  std::vector<std::string> teams, players, items;
};

// Presence is tested before the ID is read. A record at position 3 with ID 5 is reported under the
// path for 3, the file it was loaded from, not under the path for 5.
template <typename Record>
std::optional<std::string> CheckPresentAndNumbered(const std::vector<std::shared_ptr<Record>>& list,
                                                   const std::vector<std::string>& loadErrors,
                                                   std::string (*pathOf)(int)) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const int position = static_cast<int>(i);
    if (!list[i]) {
      // The error list may be shorter than the records: a check of lists already in memory passes
      // none at all, and the general wording is used then.
      const bool known = i < loadErrors.size() && !loadErrors[i].empty();
      return Broken(pathOf(position), known ? loadErrors[i] : "missing or unreadable");
    }
    if (list[i]->ID != position)
      return Broken(pathOf(position), "ID is " + std::to_string(list[i]->ID) +
                                          " but the record sits at position " + std::to_string(position) +
                                          "; a record's ID must equal its position");
  }
  return std::nullopt;
}

// The path is built from the ID, which names the right file only because IDs have already been
// matched to positions.
std::optional<std::string> CheckTeam(const TeamData& team, const Players& players) {
  const std::string path = TeamResourcePath(team.ID);
  if (!team.TeamMates) return Broken(path, "the roster (TeamMates) is absent");
  const auto& roster = *team.TeamMates;
  if (static_cast<int>(roster.size()) < kMinRosterSize)
    return Broken(path, "the roster has " + std::to_string(roster.size()) +
                            " players; a team needs at least " + std::to_string(kMinRosterSize));
  std::set<int> seen;
  for (int id : roster) {
    // The range is tested before the index is used, and a negative ID must be caught before the
    // cast makes it a huge number.
    if (id < 0 || id >= static_cast<int>(players.size()) || !players[static_cast<std::size_t>(id)])
      return Broken(path, "the roster names unknown player " + std::to_string(id));
    // The insert reports false for an ID already in the set, so a roster of 4, 7, 4 stops at the
    // second 4.
    if (!seen.insert(id).second)
      return Broken(path, "the roster names player " + std::to_string(id) + " twice");
  }
  return std::nullopt;
}

std::optional<std::string> CheckPlayer(const PlayerData& player, const Items& items) {
  const std::string path = PlayerResourcePath(player.ID);
  if (!player.DefaultItems) return Broken(path, "DefaultItems is absent; it needs one entry per item slot");
  const auto& slots = *player.DefaultItems;
  // The size must match exactly, since the loop below indexes every slot up to kItemSlotCount.
  if (static_cast<int>(slots.size()) != kItemSlotCount)
    return Broken(path, "DefaultItems has " + std::to_string(slots.size()) + " entries; it needs exactly " +
                            std::to_string(kItemSlotCount) + ", one per item slot");
  for (int slot = 0; slot < kItemSlotCount; ++slot) {
    const int id = slots[static_cast<std::size_t>(slot)];
    // -1 marks an empty slot. This must come before the range test, which would otherwise reject
    // it as an unknown item.
    if (id == -1) continue;
    if (id < 0 || id >= static_cast<int>(items.size()) || !items[static_cast<std::size_t>(id)])
      return Broken(
          path, "DefaultItems slot " + std::to_string(slot) + " names unknown item " + std::to_string(id));
    // An item's Type is also its slot number: item 12 of Type 3 listed in slot 2 is reported as
    // belonging in slot 3.
    const int itemSlot = items[static_cast<std::size_t>(id)]->Type;
    if (itemSlot != slot)
      return Broken(path, "DefaultItems slot " + std::to_string(slot) + " holds item " + std::to_string(id) +
                              ", which belongs in slot " + std::to_string(itemSlot));
  }
  return std::nullopt;
}

// Slot 0 and a super power imply each other, so the two tests after the range test reject either
// one without the other. Zero passes for Cost and QTY, while Level 0 passes only for a super-power
// item.
std::optional<std::string> CheckItem(const ItemData& item) {
  const std::string path = ItemResourcePath(item.ID);
  if (item.Type < 0 || item.Type >= kItemSlotCount)
    return Broken(path, "Type " + std::to_string(item.Type) + " is not an item slot (0 to 5)");
  const bool super = item.superType != SuperType::NonSuperType;
  if (super && item.Type != 0) return Broken(path, "a super-power item must sit in slot 0 (Type 0)");
  if (!super && item.Type == 0)
    return Broken(path, "slot 0 (Type 0) is for super-power items; superType is missing");
  if (item.Cost < 0) return Broken(path, "Cost is negative");
  if (item.QTY < 0) return Broken(path, "QTY is negative");
  if (item.Level < 0) return Broken(path, "Level is negative");
  // The shop shows level 0 as "S", the mark of a super-power item.
  if (!super && item.Level == 0)
    return Broken(path,
                  "a plain item of Level 0 would show as a super-power item (\"S\") in the shop; "
                  "plain items start at Level 1");
  return std::nullopt;
}

// The order matters: all three lists are proven free of empty entries before any record is
// followed, and items are checked before the players whose slots are compared with their Type.
std::optional<std::string> Check(const Teams& teams, const Players& players, const Items& items,
                                 const LoadErrors& loadErrors) {
  if (static_cast<int>(teams.size()) < kMinTeamCount)
    return BrokenFolder(kTeamDataFolder, std::to_string(teams.size()) +
                                             " teams found; the game needs at least " +
                                             std::to_string(kMinTeamCount));
  // Missing records first, so a roster never reports a player whose file is the real problem.
  if (auto e = CheckPresentAndNumbered(teams, loadErrors.teams, TeamResourcePath)) return e;
  if (auto e = CheckPresentAndNumbered(players, loadErrors.players, PlayerResourcePath)) return e;
  if (auto e = CheckPresentAndNumbered(items, loadErrors.items, ItemResourcePath)) return e;
  for (const auto& item : items)
    if (auto e = CheckItem(*item)) return e;
  for (const auto& team : teams)
    if (auto e = CheckTeam(*team, players)) return e;
  for (const auto& player : players)
    if (auto e = CheckPlayer(*player, items)) return e;
  return std::nullopt;
}

// One error string is added per record, empty when it loaded, so both lists share their indexes.
template <typename Record>
std::vector<std::shared_ptr<Record>> LoadWithErrors(const char* folder, std::string (*pathOf)(int),
                                                    std::vector<std::string>& errors) {
  const int count = ContentRecordCount(folder);
  std::vector<std::shared_ptr<Record>> list;
  for (int i = 0; i < count; ++i) {
    std::string error;
    list.push_back(LoadRecord<Record>(pathOf(i), &error));
    errors.push_back(list.back() ? std::string() : error);
  }
  return list;
}

}  // namespace

// No load errors are known for records read elsewhere, so an empty entry is reported in general
// words.
std::optional<std::string> ValidateContent(const Teams& teams, const Players& players, const Items& items) {
  return Check(teams, players, items, LoadErrors{});
}

std::optional<std::string> ValidateContent(const DataList& data) {
  return ValidateContent(data.TeamData, data.PlayerData, data.itemData);
}

std::optional<std::string> ValidateContentFolder(bool keepRecords) {
  KeepCheckedRecords({}, {}, {});  // a new look supersedes what an older one kept
  LoadErrors errors;
  auto teams = LoadWithErrors<TeamData>(kTeamDataFolder, TeamResourcePath, errors.teams);
  auto players = LoadWithErrors<PlayerData>(kPlayerDataFolder, PlayerResourcePath, errors.players);
  auto items = LoadWithErrors<ItemData>(kItemDataFolder, ItemResourcePath, errors.items);
  if (auto e = Check(teams, players, items, errors)) return e;
  std::string error;
  // The settings record is loaded just to prove that it can be; the result is thrown away.
  if (!LoadRecord<GameData>(kGameDataResource, &error)) return Broken(kGameDataResource, error);
  // Handed over last, once every check has passed, because the move empties these lists. An
  // earlier return leaves the store empty, so the next reader loads the folders itself.
  if (keepRecords) KeepCheckedRecords(std::move(teams), std::move(players), std::move(items));
  return std::nullopt;
}

}  // namespace game
