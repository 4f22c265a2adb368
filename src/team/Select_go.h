#pragma once
// The coordinator of the players on court: for each side it keeps the
// players, chooses who plays each ball, starts that player's action, picks
// blockers, lets a computer side leave a ball that lands out, and sets up
// every rally (rotation, line-ups, libero rule, standing positions). Between
// rallies it restores stamina and handles the automatic libero exchanges.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SingleInstance.h"
#include "match/ActionState.h"

namespace game {

class ActionBase;
class BallEvent;
class DataList;
class SubsBoard;

class Select_go : public engine::Component {
 public:
  using Prefab = engine::GameObject* (*)(engine::Transform* parent);

  engine::Ref<SubsBoard> spawnCardsForSubs;
  engine::Ref<engine::GameObject> autoSubsPanel;
  Prefab inPanelTemplate = nullptr;   // notice for a player coming in
  Prefab outPanelTemplate = nullptr;  // notice for a player going out
  engine::Ref<engine::GameObject> LightRingController;
  std::vector<engine::Ref<engine::GameObject>> P1;
  std::vector<engine::Ref<engine::GameObject>> P2;
  std::vector<engine::Ref<ActionBase>> P1Move;
  std::vector<engine::Ref<ActionBase>> P2Move;
  bool resetplayer = true;
  int SuperType = 0;
  BallEvent* ballEvent = nullptr;
  int P1_goNum = 0;
  int P2_goNum = 0;
  float Life_Recover_Rate = 0.0f;
  DataList* data = nullptr;

  static inline Select_go* Instance = nullptr;
  engine::SingleInstance<Select_go> instance_{Instance, this};

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

  // Event handlers.
  void SelectGo(bool p1, ActionState state, glm::vec3 destination);
  void Move_Now(bool p1, ActionState state, bool BlockMove, glm::vec3 destination);
  void BlockGo(bool p1);
  void AI_BlockGo(bool p1);
  void ChecknUpdate_AUTOSUBS();
  void Destroy_Loser(bool p1);
  void GameEnd_LifeBar_100();
  void PointEnd_LifeBar();

  int CloserGo(ActionState state, glm::vec3 destination, bool p1, bool BlockMove);
  int ClosestNum(const std::vector<engine::Ref<ActionBase>>& Move, glm::vec3 destination, int justTouchNum,
                 ActionState state, bool BlockMove);
  void PlayersPosition(bool P1side);
  void PlayerPos_Update(bool p1, std::vector<engine::Ref<ActionBase>>& Pmove, bool can_rotation);
  void Update_Current_LineUps(bool p1);
  void SelectStarterToPLAY(bool p1);
  ActionBase* FetchPlayerByID(bool p1, int id);

  // Stamina and automatic substitutions.
  void Life_Recover(std::vector<engine::Ref<ActionBase>>& PMove, float Life_up);
  void AUTOSUB_Libero_Rule(bool P1side);
  ActionBase* AutoSubs_Find_Libero_Replacement(bool P1side);
  void SUBS_IN_and_OUT(bool P1side, ActionBase* IN, ActionBase* OUT);
  engine::Coroutine AUTO_PANEL_Display(bool P1side, engine::Ref<ActionBase> IN, engine::Ref<ActionBase> OUT);
  engine::Coroutine Destroy_AutoSubsPanel(float waittime);

  // The match-start sequence: spawn both teams, take them over, line them up.
  engine::Coroutine Spawn_Subs_Players();
  // True once the teams are on court and waiting for the start control.
  bool teamsReady() const { return teamsReady_; }
  // Automatic libero exchanges made so far in this match.
  int autoExchanges = 0;

  std::vector<engine::Ref<ActionBase>>& Moves(bool p1) { return p1 ? P1Move : P2Move; }
  int& GoNum(bool p1) { return p1 ? P1_goNum : P2_goNum; }
  // Takes the spawner's lists over (if it has none yet), enables every
  // player and records each side's liberos on the board.
  void TakeOverTeams();

 private:
  bool SideIsHuman(bool p1) const;
  // The shown name of a player, for the log lines.
  static const std::string& PlayerName(const ActionBase* player);

  std::vector<engine::Subscription> subs_;
  bool teamsReady_ = false;
};

}  // namespace game
