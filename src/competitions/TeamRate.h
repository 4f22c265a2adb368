#pragma once
// A team's strength as the menus show it: the integer average of each of
// the five powers over the team's roster, and their mean.
#include <array>
#include <string>

namespace game {

class DataList;

struct TeamRate {
  // Serve, bump, toss, block, attack: each rounded toward zero, 0 for an empty roster.
  std::array<int, 5> powers{};
  int overall = 0;  // the five averages' sum / 5, rounded toward zero
};

// The roster's strength of team `teamID` (its TeamMates); a team that is
// not in the content has strength 0.
TeamRate GeneTeamRate(const DataList& data, int teamID);

// The team's full name, or "Team N" when the content has no such team.
std::string TeamTitle(const DataList* data, int teamID);

}  // namespace game
