#pragma once
// JSON form of the game's records: one object whose members are the record's
// fields by name, in declared order; enumerations as numbers, int lists as
// arrays, an absent list as null, pictures as resource path strings.
//
// Reading applies onto an existing record: members present overwrite, fields
// the text does not name keep their values, unknown members are ignored. A
// member of the wrong kind throws RecordJsonError from from_json; the
// Apply... helpers catch it and leave the record untouched.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataTypes.h"
#include "data/GameData.h"
#include "data/ItemData.h"
#include "data/League_Team.h"
#include "data/PlayerData.h"
#include "data/Score.h"
#include "data/TeamData.h"

namespace game {

class RecordJsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

#define QUENZA_RECORD_JSON(Type)                              \
  void to_json(nlohmann::json& j, const Type& value);         \
  void to_json(nlohmann::ordered_json& j, const Type& value); \
  void from_json(const nlohmann::json& j, Type& value);       \
  void from_json(const nlohmann::ordered_json& j, Type& value);

QUENZA_RECORD_JSON(ColorF)
QUENZA_RECORD_JSON(Color32)
QUENZA_RECORD_JSON(GameData)
QUENZA_RECORD_JSON(PlayerData)
QUENZA_RECORD_JSON(TeamData)
QUENZA_RECORD_JSON(ItemData)
QUENZA_RECORD_JSON(Score)
QUENZA_RECORD_JSON(League_Team)

#undef QUENZA_RECORD_JSON

// The record as JSON text, members in declared order; compact when indent < 0.
// Defined for GameData, PlayerData, TeamData, ItemData, Score and League_Team.
template <typename Record>
std::string RecordToJson(const Record& record, int indent = -1);

// Applies JSON text onto `record`. On malformed text or a member of the wrong
// kind, returns false, leaves `record` as it was and describes the problem in
// `error` (when given).
template <typename Record>
bool ApplyRecordJson(Record& record, std::string_view text, std::string* error = nullptr);

// Applies JSON text onto `record` member by member: a member of the wrong
// kind is skipped (its field keeps its value) and described in `badMembers`.
// Returns false, leaving `record` as it was, only when the text is not a
// JSON object; `error` then says why.
template <typename Record>
bool ApplyRecordJsonMembers(Record& record, std::string_view text, std::vector<std::string>* badMembers,
                            std::string* error = nullptr);

}  // namespace game
