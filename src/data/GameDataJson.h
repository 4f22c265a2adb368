#pragma once
// The settings record as the settings file holds it: one JSON object whose
// members are the fields of GameData by name, in declared order.
#include <string>
#include <string_view>

#include "data/GameData.h"

namespace game {

// Compact JSON of the whole record, fields in declared order.
std::string GameDataToJson(const GameData& data);

// Applies the JSON onto `data`: members present overwrite, absent fields keep
// their values, unknown members are ignored. On malformed text or a member of
// the wrong kind returns false, leaves `data` unchanged and sets `error`.
bool ApplyGameDataJson(GameData& data, std::string_view json, std::string* error = nullptr);

}  // namespace game
