/*
 * Compares two progress records by value, looking through the shared pointers in the team and item
 * lists to the entries themselves.
 */
#include "data/SaveState.h"

#include <algorithm>

namespace game {

namespace {
template <typename T>
bool SameEntries(const std::vector<std::shared_ptr<T>>& a, const std::vector<std::shared_ptr<T>>& b) {
  // Passing both end iterators makes lists of different length unequal, and two empty lists equal.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
    // A null entry matches only another null; past this check both pointers can be dereferenced.
    if (!x || !y) return !x && !y;
    return *x == *y;
  });
}
}  // namespace

bool operator==(const SaveState& a, const SaveState& b) {
  return a.LastSavetime == b.LastSavetime && a.nextStage == b.nextStage && a.heart == b.heart &&
         a.Point == b.Point && SameEntries(a.MyTeam, b.MyTeam) && SameEntries(a.items, b.items) &&
         a.edit_name == b.edit_name && a.League_currentGameIndex == b.League_currentGameIndex &&
         a.League_TotalRound == b.League_TotalRound && a.P1_League_Team == b.P1_League_Team &&
         a.League_PR_score == b.League_PR_score && a.League_SemiFinal == b.League_SemiFinal &&
         a.League_Final == b.League_Final && a.League_F16_teams == b.League_F16_teams;
}

}  // namespace game
