/*
 * Turns a tap on a drawn team into the user's cup choice, saved at once and framed in the bracket.
 */
#include "competitions/Tour_team_button_manager.h"

#include "competitions/Tournament_Manager.h"
#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "save/SaveManager.h"

namespace game {

void Tour_team_button_manager::Select_Team_OnClick() {
  Tournament_Manager* cup = tourCentre.Get();
  GameData* gd = CurrentSettings();
  if (!cup || !gd || !cup->P1_CanSelectTeam || teamNum < 0) return;
  // One slot holds the team and the other -1, as UserTeam expects.
  gd->P1_Tour_Team = IsTeam_A ? teamNum : -1;
  gd->P2_Tour_Team = IsTeam_A ? -1 : teamNum;
  if (SaveManager* save = SaveManager::Ins) save->Save_GameData(false);
  cup->HighLight_On(gameObject());
}

}  // namespace game
