#pragma once
// The colour of each court role on the players' labels and the formation
// cards: one distinct colour per role, the same as the roster cards use.
#include <glm/glm.hpp>

#include "data/DataEnums.h"

namespace game {

glm::vec4 RoleColor(RolePos role);

}  // namespace game
