#pragma once
// Start-up check of the fixed content. Broken content stops the game with
// one clear message naming the file, instead of a crash in the middle of a
// match. Each function returns the first problem found, or nothing.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ItemData.h"
#include "data/PlayerData.h"
#include "data/TeamData.h"

namespace game {

class DataList;

// The cup draws sixteen teams.
inline constexpr int kMinTeamCount = 16;
// A team must be able to put six players on court.
inline constexpr int kMinRosterSize = 6;

// Checks the records already loaded into the holder: every entry present,
// each ID equal to its position, at least 16 teams, rosters of six or more
// known players, items in slots 0 to 5 (level 0, shown as "S", for super-power
// items only), players' default items that exist
// and sit in their own slot.
std::optional<std::string> ValidateContent(const DataList& data);
std::optional<std::string> ValidateContent(const std::vector<std::shared_ptr<TeamData>>& teams,
                                           const std::vector<std::shared_ptr<PlayerData>>& players,
                                           const std::vector<std::shared_ptr<ItemData>>& items);

// Reads the content folder afresh and runs the same checks, reporting why a
// file did not load (for instance the JSON error); also checks the settings
// record "GameData/GameData_1". With keepRecords, sound records are kept
// for the next reader of the folders (KeepCheckedRecords); any check drops
// what an earlier one kept.
std::optional<std::string> ValidateContentFolder(bool keepRecords = false);

}  // namespace game
