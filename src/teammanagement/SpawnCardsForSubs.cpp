/*
 * Keeps each side's substitution list and answers from it whether a player may still be exchanged
 * and with whom. Start empties both lists and sets both counters to 6; Add_SUBS_Lists then appends
 * the pairs that the queries scan. Start_On_Click confirms the line-ups and has the selector bring
 * on the starters.
 */
#include "teammanagement/SpawnCardsForSubs.h"

#include "control/TwoPlay_Manager.h"

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "team/Select_go.h"

namespace game {

SpawnCardsForSubs::SpawnCardsForSubs() { dataList = DataList::Instance; }

void SpawnCardsForSubs::Start() {
  if (!dataList) dataList = DataList::Instance;
  if (dataList && dataList->gameData) {
    dataList->gameData->P1_subsTime = 6;
    dataList->gameData->P2_subsTime = 6;
  }
  SubsListsReset(true);
  SubsListsReset(false);
}

bool SpawnCardsForSubs::IsLibero(int ID) const {
  const DataList* data = dataList ? dataList : DataList::Instance;
  // The ID is an index into PlayerData, so one out of range, like an empty record, counts as no
  // libero.
  if (!data || ID < 0 || ID >= static_cast<int>(data->PlayerData.size())) return false;
  const auto& record = data->PlayerData[static_cast<std::size_t>(ID)];
  return record && record->Role == RolePos::L;
}

bool SpawnCardsForSubs::CanSub(bool p1, int ID) const {
  if (IsLibero(ID) || ID == Replacement(p1)) return false;
  int count = 0;
  // Going off and coming back each count once: after {B, A} and {A, B} player A stands at 2 and is
  // refused. Exchanges with a libero are left out.
  for (const Substitution& s : List(p1)) {
    if (s.Substitute_Player == ID && !IsLibero(s.Acting_Player)) ++count;
    if (s.Acting_Player == ID && !IsLibero(s.Substitute_Player)) ++count;
  }
  return count < 2;
}

void SpawnCardsForSubs::Update_Replacement(bool p1, int Replacement_ID) {
  (p1 ? P1_Replacement : P2_Replacement) = Replacement_ID;
}

void SpawnCardsForSubs::SubsListsReset(bool p1) {
  (p1 ? P1_SUBS_Lists : P2_SUBS_Lists).clear();
  Update_Replacement(p1, -1);
}

int SpawnCardsForSubs::Find_Regular_Subs_inSubsList(int ID) const {
  int partner = -1;
  // The scan runs to the end, so the latest entry naming the player wins; -1 means none does.
  for (const Substitution& s : List(P1_panel)) {
    if (s.Acting_Player == ID) partner = s.Substitute_Player;
    if (s.Substitute_Player == ID) partner = s.Acting_Player;
  }
  return partner;
}

void SpawnCardsForSubs::Add_SUBS_Lists(bool p1, int IN, int OUT) {
  (p1 ? P1_SUBS_Lists : P2_SUBS_Lists).push_back(Substitution{IN, OUT});
}

void SpawnCardsForSubs::Start_On_Click() {
  // The line-ups are in: neither player waits any longer.
  if (TwoPlay_Manager* screens = TwoPlay_Manager::Instance) {
    screens->WaitPanelOff(true);
    screens->WaitPanelOff(false);
  }
  // Set before the early return, so the start button is not offered again even without a selector.
  lineUpsConfirmed = true;
  if (ClickToStart) ClickToStart->SetActive(false);
  Select_go* select = selectGoEventListener.Get();
  if (!select) return;
  const bool p2 = dataList && dataList->gameData && dataList->gameData->P2Control;
  select->SelectStarterToPLAY(!p2);
}

}  // namespace game
