#pragma once
// One team of the fixed content. Team 0 is the user's own team.
#include <string>
#include <vector>

#include "data/DataEnums.h"
#include "data/DataTypes.h"

namespace game {

struct TeamData {
  Picture Flag_Image;
  Picture Jersey_Home;
  Picture Jersey_Away;
  int ID = 0;
  int Ranking = 0;
  National national = National::Argentina;
  std::string TeamName;
  std::string ShortCutName;
  Color32 Jersey_Home_Color{0, 0, 0, 255};
  Color32 Jersey_Away_Color{0, 0, 0, 255};
  // Player IDs in roster order.
  IntList TeamMates = std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

  bool operator==(const TeamData&) const = default;
};

}  // namespace game
