#include "teammanagement/SpawnCardsForSubs.h"

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "services/WaitPanels.h"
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

int SpawnCardsForSubs::Find_Regular_Subs_inSubsList(int ID) const {
  int partner = -1;
  for (const Substitution& s : List(P1_panel)) {
    if (s.Acting_Player == ID) partner = s.Substitute_Player;
    if (s.Substitute_Player == ID) partner = s.Acting_Player;
  }
  return partner;
}

void SpawnCardsForSubs::Start_On_Click() {
  // The line-ups are in: neither player waits any longer.
  if (WaitPanels* panels = WaitPanels::Ins) {
    panels->WaitPanelOff(true);
    panels->WaitPanelOff(false);
  }
  lineUpsConfirmed = true;
  if (ClickToStart) ClickToStart->SetActive(false);
  Select_go* select = selectGoEventListener.Get();
  if (!select) return;
  const bool p2 = dataList && dataList->gameData && dataList->gameData->P2Control;
  select->SelectStarterToPLAY(!p2);
}

}  // namespace game
