#pragma once
// The league table view: row k shows table line k, the user's team lit.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class League_Rank_info;

class League_Ranking : public engine::Component {
 public:
  std::vector<engine::Ref<League_Rank_info>> infos;

  void OnEnable() override { Refresh(); }
  void Refresh();
};

}  // namespace game
