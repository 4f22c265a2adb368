/*
 * Converts the settings record to and from JSON by forwarding to the generic record functions.
 */
#include "data/GameDataJson.h"

#include "data/RecordJson.h"

namespace game {

std::string GameDataToJson(const GameData& data) { return RecordToJson(data); }

bool ApplyGameDataJson(GameData& data, std::string_view json, std::string* error) {
  return ApplyRecordJson(data, json, error);
}

}  // namespace game
