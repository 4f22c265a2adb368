#pragma once
// The substitution board: the libero records, the per-set substitution lists
// and the rules the automatic substitutions rely on. The cards, drop zones
// and drag handling are the board's screen side.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class BallEvent;
class DataList;
class Select_go;

struct Substitution {
  int Acting_Player = -1;      // came on
  int Substitute_Player = -1;  // went off
};

class SpawnCardsForSubs : public engine::Component {
 public:
  int P1_1st_Libero_ID = -1;
  int P1_2nd_Libero_ID = -1;
  int P1_Replacement = -1;
  std::vector<Substitution> P1_SUBS_Lists;
  int P2_1st_Libero_ID = -1;
  int P2_2nd_Libero_ID = -1;
  int P2_Replacement = -1;
  std::vector<Substitution> P2_SUBS_Lists;
  engine::Ref<BallEvent> ballEvent;
  engine::Ref<Select_go> selectGoEventListener;
  engine::Ref<engine::GameObject> ClickToStart;
  bool lineUpsConfirmed = false;  // Start_On_Click has run: the start control is not offered again
  bool P1_panel = true;
  DataList* dataList = nullptr;

  SpawnCardsForSubs();
  void Start() override;

  // Once per set: a player may go off once and come back once.
  bool CanSub(bool p1, int ID) const;
  void Update_Replacement(bool p1, int Replacement_ID);
  void SubsListsReset(bool p1);
  int Find_Regular_Subs_inSubsList(int ID) const;
  void Add_SUBS_Lists(bool p1, int IN, int OUT);
  // The start control: brings the confirmed line-up onto the court.
  void Start_On_Click();

  int& LiberoFirst(bool p1) { return p1 ? P1_1st_Libero_ID : P2_1st_Libero_ID; }
  int& LiberoSecond(bool p1) { return p1 ? P1_2nd_Libero_ID : P2_2nd_Libero_ID; }
  int Replacement(bool p1) const { return p1 ? P1_Replacement : P2_Replacement; }

 private:
  bool IsLibero(int ID) const;
  const std::vector<Substitution>& List(bool p1) const { return p1 ? P1_SUBS_Lists : P2_SUBS_Lists; }
};

}  // namespace game
