#pragma once
// The colours the player cards, the shop and the reward show share: one per
// court role, one per grade of a card's average, one per item level. The
// same lists wherever they are shown, so a colour means one thing.
#include <glm/glm.hpp>

#include "data/DataEnums.h"

namespace game {

glm::vec4 RoleColor(RolePos role);

// A card's grade from its average rating: 0 (90 and above) to 4 (below 60).
int GradeIndex(int average);
glm::vec4 GradeColor(int grade);

// Item levels 0 (the super items, "S") to kItemLevels - 1; a level beyond
// the list takes the last colour rather than failing.
inline constexpr int kItemLevels = 21;
glm::vec4 ItemColor(int level);

}  // namespace game
