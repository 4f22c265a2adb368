#pragma once
// One player of the fixed content. ID is the player's position in the list.
#include <string>
#include <vector>

#include "data/DataEnums.h"
#include "data/DataTypes.h"

namespace game {

struct PlayerData {
  using RolePos = game::RolePos;

  Picture Image;
  int ID = 0;
  std::string Surname;
  std::string Name;
  int Number = 0;
  bool Capital = false;
  Picture FlagImage;
  National national = National::Argentina;
  int hairStyle = 0;
  ColorF hairColor{0, 0, 0, 255};
  int SkinColorType = 0;
  int face = 0;
  RolePos Role = RolePos::H;
  bool leftHand = true;
  int health = 100;
  float reactionSpeed = 1.5f;
  int servePower = 45;
  int bumpPower = 45;
  int tossPower = 45;
  int attackPower = 45;
  int blockPower = 45;
  // At most the number of teams: a star who joins the user's squad. 99: never.
  int Qualified_LV_MyTeam = 99;
  // One item ID per item slot 0 to 5, -1 for an empty slot.
  IntList DefaultItems = std::vector<int>(6, 0);

  bool operator==(const PlayerData&) const = default;
};

}  // namespace game
