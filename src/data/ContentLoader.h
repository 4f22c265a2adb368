#pragma once
// Loading records from content resources ("TeamData/Team_3" is the file
// <content>/TeamData/Team_3.json).
#include <memory>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/ItemData.h"
#include "data/PlayerData.h"
#include "data/TeamData.h"

namespace game {

// A fresh record read from the resource, or empty when the resource is
// missing, unreadable or not a record of this kind; `error` then says why.
// Defined for GameData, TeamData, PlayerData and ItemData.
template <typename Record>
std::shared_ptr<Record> LoadRecord(const std::string& path, std::string* error = nullptr);

// Like a content asset: the first call for a path loads the record, later
// calls hand back the same object, so changes to it are seen by every holder.
// Failed loads are not remembered.
template <typename Record>
std::shared_ptr<Record> LoadSharedRecord(const std::string& path, std::string* error = nullptr);
// Forgets every shared record (tests, or a switch of content folder).
void ClearSharedRecords();

// The records of the three content folders as a full check of them has just
// read them, kept for whoever reads those folders next, so start-up parses
// each file once. Taking moves them out; it gives nothing when none are kept
// or the folder's record count no longer matches. ClearSharedRecords drops
// them too.
void KeepCheckedRecords(std::vector<std::shared_ptr<TeamData>> teams,
                        std::vector<std::shared_ptr<PlayerData>> players,
                        std::vector<std::shared_ptr<ItemData>> items);
// Defined for TeamData, PlayerData and ItemData.
template <typename Record>
bool TakeCheckedRecords(std::vector<std::shared_ptr<Record>>& into);

// Number of records in a content folder ("TeamData"): the files named
// Team_0, Team_1, ... ; stray files there are not counted.
int ContentRecordCount(const char* folder);

// Every record of a content folder, "TeamData/Team_0" up to the number of
// files in the folder minus one; an entry that does not load stays empty.
std::vector<std::shared_ptr<TeamData>> LoadAllTeams();
std::vector<std::shared_ptr<PlayerData>> LoadAllPlayers();
std::vector<std::shared_ptr<ItemData>> LoadAllItems();

}  // namespace game
