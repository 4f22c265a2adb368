#pragma once
// One power item of the shop. Type is the item slot it occupies on a player:
// 0 holds a super-power item, 1 to 5 plain items whose bonuses add up.
#include <optional>
#include <string>
#include <vector>

#include "data/DataEnums.h"
#include "data/DataTypes.h"

namespace game {

inline constexpr int kItemSlotCount = 6;

struct ItemData {
  using SuperType = game::SuperType;

  Picture Icon_Image;
  Picture Map_Image;
  ColorF IconColor{0, 0, 0, 255};
  int ID = 0;
  int Cost = 0;
  int Type = 0;
  SuperType superType = SuperType::NonSuperType;
  std::optional<std::vector<RolePos>> itemForRoles;
  std::string Name;
  int Level = 0;
  int QTY = 0;
  int UnlockLevel = 0;
  int ServePowerADD = 0;
  int BumpPowerADD = 0;
  int TossPowerADD = 0;
  int AttackPowerADD = 0;
  int BlockPowerADD = 0;

  bool operator==(const ItemData&) const = default;
};

}  // namespace game
