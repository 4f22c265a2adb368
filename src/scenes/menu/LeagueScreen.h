#pragma once
// The league screen's handles, for tests and the development tools: its
// managers and the buttons a player taps.
#include <array>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class League_NewGameSetUp;
class League_P_Round_Setup;
class League_Ranking;

struct LeagueScreenHandles {
  League_NewGameSetUp* setup = nullptr;
  League_P_Round_Setup* rounds = nullptr;
  League_Ranking* ranking = nullptr;
  engine::Button *back = nullptr, *newLeague = nullptr, *confirm = nullptr, *play = nullptr;
  engine::Button *previousPanel = nullptr, *nextPanel = nullptr;
  engine::Button *fewerRounds = nullptr, *moreRounds = nullptr;
  // Per team-choice row: left, choose, right.
  std::vector<std::array<engine::Button*, 3>> rows;
};

class LeagueScreen : public engine::Component {
 public:
  LeagueScreenHandles handles;
};

}  // namespace game
