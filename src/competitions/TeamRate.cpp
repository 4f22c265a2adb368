/*
 * Averages a roster's powers in whole numbers and finds a team's display name, answering with
 * zeros or a numbered title when the content lacks the team.
 */
#include "competitions/TeamRate.h"

#include "data/DataList.h"

namespace game {

TeamRate GeneTeamRate(const DataList& data, int teamID) {
  TeamRate rate;
  if (teamID < 0 || teamID >= static_cast<int>(data.TeamData.size())) return rate;
  const auto& team = data.TeamData[static_cast<std::size_t>(teamID)];
  if (!team || !team->TeamMates) return rate;
  std::array<long, 5> sums{};
  int n = 0;
  for (int id : *team->TeamMates) {
    if (id < 0 || id >= static_cast<int>(data.PlayerData.size())) continue;
    const auto& p = data.PlayerData[static_cast<std::size_t>(id)];
    if (!p) continue;
    const int powers[5] = {p->servePower, p->bumpPower, p->tossPower, p->blockPower, p->attackPower};
    for (std::size_t k = 0; k < sums.size(); ++k) sums[k] += powers[k];
    ++n;
  }
  // Skipped ids do not count in n, so they do not lower the averages; with none left the zeros
  // stay and the division is avoided.
  if (n == 0) return rate;
  int total = 0;
  for (std::size_t k = 0; k < sums.size(); ++k) {
    rate.powers[k] = static_cast<int>(sums[k] / n);
    total += rate.powers[k];
  }
  // Averages of 72, 80, 65, 90 and 71 sum to 378, which gives 75.
  rate.overall = total / 5;
  return rate;
}

std::string TeamTitle(const DataList* data, int teamID) {
  if (data && teamID >= 0 && teamID < static_cast<int>(data->TeamData.size()))
    if (const auto& team = data->TeamData[static_cast<std::size_t>(teamID)]) return team->TeamName;
  return "Team " + std::to_string(teamID);
}

}  // namespace game
