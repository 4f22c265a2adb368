#pragma once
// A team of the cup's draw: tapping it chooses the team the user plays the
// cup with, as long as the first round is not open yet.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class Tournament_Manager;

class Tour_team_button_manager : public engine::Component, public engine::IPointerClickHandler {
 public:
  int teamNum = -1;      // the team shown
  bool IsTeam_A = true;  // an even place of the draw: side 1 of its pairing
  engine::Ref<Tournament_Manager> tourCentre;

  void Select_Team_OnClick();
  void OnPointerClick(engine::PointerEventData&) override { Select_Team_OnClick(); }
};

}  // namespace game
