#pragma once
// The live settings record as the rally engine reads it. Without a data
// holder (tests, tools) the record's defaults apply.
#include "data/DataList.h"
#include "data/GameData.h"

namespace game::match_settings {

inline const GameData& Current() {
  static const GameData defaults;
  const DataList* data = DataList::Instance;
  return (data && data->gameData) ? *data->gameData : defaults;
}

// Whether a person steers side p1.
inline bool SideIsHuman(bool p1) { return p1 ? Current().P1Control : Current().P2Control; }

}  // namespace game::match_settings
