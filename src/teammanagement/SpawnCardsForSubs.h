#pragma once
// The substitution board: the libero records, the per-set substitution lists
// and their rule (SubsBoard, what the team sees of it), and the start control
// that brings the confirmed line-ups onto the court. The cards, drop zones
// and drag handling are the board's screen side.
#include "engine/core/Ref.h"
#include "team/SubsBoard.h"

namespace game {

class BallEvent;
class Select_go;

class SpawnCardsForSubs : public SubsBoard {
 public:
  engine::Ref<BallEvent> ballEvent;
  engine::Ref<Select_go> selectGoEventListener;
  bool P1_panel = true;

  SpawnCardsForSubs();
  void Start() override;

  int Find_Regular_Subs_inSubsList(int ID) const;
  void Start_On_Click() override;
};

}  // namespace game
