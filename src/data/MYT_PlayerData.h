#pragma once
// One player of the user's own team and the items she wears.
#include <vector>

#include "data/ItemData.h"

namespace game {

struct MYT_PlayerData {
  int ID = 0;
  // The item ID worn in each item slot 0 to 5, -1 for an empty slot.
  std::vector<int> OwnerItems = std::vector<int>(kItemSlotCount, -1);
  // Set when the player joins the team; drives the roster's new-player badge.
  bool IsNewAvailable = true;

  MYT_PlayerData() = default;
  explicit MYT_PlayerData(int id) : ID(id) {}

  bool operator==(const MYT_PlayerData&) const = default;
};

}  // namespace game
