#pragma once
// Resource paths of the fixed content ("TeamData/Team_3"). The numbers are
// written in decimal without padding.
#include <string>

namespace game {

inline constexpr const char* kTeamDataFolder = "TeamData";
inline constexpr const char* kPlayerDataFolder = "PlayerData";
inline constexpr const char* kItemDataFolder = "ItemData";
inline constexpr const char* kGameDataResource = "GameData/GameData_1";

inline std::string TeamResourcePath(int id) {
  return std::string(kTeamDataFolder) + "/Team_" + std::to_string(id);
}
inline std::string PlayerResourcePath(int id) {
  return std::string(kPlayerDataFolder) + "/Player_" + std::to_string(id);
}
inline std::string ItemResourcePath(int id) {
  return std::string(kItemDataFolder) + "/Item_" + std::to_string(id);
}
// The portrait a player gets when her record names none.
inline std::string PortraitResourcePath(int id) { return "Snapshot/PhotoID_" + std::to_string(id); }

}  // namespace game
