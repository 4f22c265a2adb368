#pragma once
// The substitution board as the team and the match's controls see it: the
// libero records, the per-set substitution lists and the once-per-set rule
// the automatic substitutions rely on, and the start control (its button,
// whether it was pressed). The board itself (teammanagement/SpawnCardsForSubs)
// derives from it and adds the press and its screen side.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class DataList;

struct Substitution {
  int Acting_Player = -1;      // came on
  int Substitute_Player = -1;  // went off
};

class SubsBoard : public engine::Component {
 public:
  int P1_1st_Libero_ID = -1;
  int P1_2nd_Libero_ID = -1;
  std::vector<int> P1_More_Libero_IDs;  // a squad's liberos after the second, in spawn order
  int P1_Replacement = -1;
  std::vector<Substitution> P1_SUBS_Lists;
  int P2_1st_Libero_ID = -1;
  int P2_2nd_Libero_ID = -1;
  std::vector<int> P2_More_Libero_IDs;
  int P2_Replacement = -1;
  std::vector<Substitution> P2_SUBS_Lists;
  engine::Ref<engine::GameObject> ClickToStart;
  bool lineUpsConfirmed = false;  // Start_On_Click has run: the start control is not offered again
  DataList* dataList = nullptr;

  // Once per set: a player may go off once and come back once.
  bool CanSub(bool p1, int ID) const;
  void Update_Replacement(bool p1, int Replacement_ID);
  // Empties side p1's list and its libero record; the board also hides its
  // cards' pairing indicators.
  virtual void SubsListsReset(bool p1);
  void Add_SUBS_Lists(bool p1, int IN, int OUT);
  // The start control: brings the confirmed line-up onto the court.
  virtual void Start_On_Click() = 0;

  int& LiberoFirst(bool p1) { return p1 ? P1_1st_Libero_ID : P2_1st_Libero_ID; }
  int& LiberoSecond(bool p1) { return p1 ? P1_2nd_Libero_ID : P2_2nd_Libero_ID; }
  int Replacement(bool p1) const { return p1 ? P1_Replacement : P2_Replacement; }
  // Records player ID as side p1's next libero: first, second, then any further one.
  void RecordLibero(bool p1, int ID);
  // Every libero recorded for side p1, in spawn order.
  std::vector<int> Liberos(bool p1) const;
  // Every player of role L, however many a squad holds.
  bool IsLibero(int ID) const;

 protected:
  const std::vector<Substitution>& List(bool p1) const { return p1 ? P1_SUBS_Lists : P2_SUBS_Lists; }
};

}  // namespace game
