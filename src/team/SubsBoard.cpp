/*
 * Keeps each side's libero IDs and substitution pairs, and decides from them whether a player may
 * still be exchanged. Pairs added by Add_SUBS_Lists are what CanSub counts, until SubsListsReset
 * clears them.
 */
#include "team/SubsBoard.h"

#include <algorithm>

#include "data/DataList.h"

namespace game {

bool SubsBoard::IsLibero(int ID) const {
  const DataList* data = dataList ? dataList : DataList::Instance;
  if (!data || ID < 0 || ID >= static_cast<int>(data->PlayerData.size())) return false;
  const auto& record = data->PlayerData[static_cast<std::size_t>(ID)];
  return record && record->Role == RolePos::L;
}

bool SubsBoard::CanSub(bool p1, int ID) const {
  // The current replacement is barred whatever her count.
  if (IsLibero(ID) || ID == Replacement(p1)) return false;
  int count = 0;
  for (const Substitution& s : List(p1)) {
    // Exchanges with a libero are not counted. Going off makes 1 and coming back makes 2, which
    // bars a third exchange.
    if (s.Substitute_Player == ID && !IsLibero(s.Acting_Player)) ++count;
    if (s.Acting_Player == ID && !IsLibero(s.Substitute_Player)) ++count;
  }
  return count < 2;
}

void SubsBoard::RecordLibero(bool p1, int ID) {
  std::vector<int> recorded = Liberos(p1);
  // Negative IDs are refused because -1 marks a free place; repeats are ignored.
  if (ID < 0 || std::find(recorded.begin(), recorded.end(), ID) != recorded.end()) return;
  if (LiberoFirst(p1) == -1)
    LiberoFirst(p1) = ID;
  else if (LiberoSecond(p1) == -1)
    LiberoSecond(p1) = ID;
  else
    (p1 ? P1_More_Libero_IDs : P2_More_Libero_IDs).push_back(ID);
}

std::vector<int> SubsBoard::Liberos(bool p1) const {
  std::vector<int> all;
  for (int id : {p1 ? P1_1st_Libero_ID : P2_1st_Libero_ID, p1 ? P1_2nd_Libero_ID : P2_2nd_Libero_ID})
    if (id != -1) all.push_back(id);
  const std::vector<int>& more = p1 ? P1_More_Libero_IDs : P2_More_Libero_IDs;
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

void SubsBoard::Update_Replacement(bool p1, int Replacement_ID) {
  (p1 ? P1_Replacement : P2_Replacement) = Replacement_ID;
}

void SubsBoard::SubsListsReset(bool p1) {
  (p1 ? P1_SUBS_Lists : P2_SUBS_Lists).clear();
  // Libero IDs stay recorded here; only the replacement returns to -1.
  Update_Replacement(p1, -1);
}

void SubsBoard::Add_SUBS_Lists(bool p1, int IN, int OUT) {
  (p1 ? P1_SUBS_Lists : P2_SUBS_Lists).push_back(Substitution{IN, OUT});
}

}  // namespace game
