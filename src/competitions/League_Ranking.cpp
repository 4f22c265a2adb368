/*
 * Copies the saved league table onto the row components in order, hiding rows past its end;
 * nothing is sorted here, so the order shown is whatever League_F16_teams holds at the time of the
 * call.
 */
#include "competitions/League_Ranking.h"

#include "competitions/League_Rows.h"
#include "engine/core/GameObject.h"
#include "save/SaveManager.h"

namespace game {

void League_Ranking::Refresh() {
  const SaveManager* save = SaveManager::Ins;
  if (!save || !save->state) return;
  const SaveState& state = *save->state;
  for (std::size_t k = 0; k < infos.size(); ++k) {
    League_Rank_info* row = infos[k].Get();
    if (!row) continue;
    const bool shown = k < state.League_F16_teams.size();
    row->gameObject()->SetActive(shown);
    if (shown) {
      const League_Team& line = state.League_F16_teams[k];
      row->Show(static_cast<int>(k) + 1, line, line.ID == state.P1_League_Team);
    }
  }
}

}  // namespace game
