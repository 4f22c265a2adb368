#pragma once
// The team spawner: builds a team's bodies from the one player template,
// labels and dresses them and hands each its line-up number; lines both teams
// up at the centre of the court before the first rally, and shows the user's
// own team in the main menu.
#include <string>
#include <vector>

#include "data/DataEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SingleInstance.h"
#include "team/ObjectTemplate.h"

namespace engine {
class CanvasGroup;
class GameObject;
class MeshRenderer;
class Text;
}  // namespace engine

namespace game {

class ActionBase;
class DataList;

class SpawnPlayer : public engine::Component {
 public:
  // Local scale of a libero's "character" model; the model is built at scale 10,
  // so she is drawn a little smaller.
  // The template's body is at scale 1 where the design's was at 10, so the
  // libero's 9.35 is kept as a share of it.
  static constexpr float kLiberoScale = 0.935f;
  // Opening line-up: each team in a row across its half, side by side so
  // that every name over them reads, facing the camera behind side 1.
  static constexpr float kLineUpRowZ = 40.0f;
  static constexpr float kLineUpSpacing = 7.5f;
  static constexpr float kLineUpYaw = 180.0f;
  // Where the user's team stands in the main menu.
  static constexpr float kMenuZ = -100.0f;
  // A record below this level is a star player.
  static constexpr int kStarLevelBelow = 99;

  static inline SpawnPlayer* Instance = nullptr;
  engine::SingleInstance<SpawnPlayer> instance_{Instance, this};

  // The one player template, used for both sides.
  ObjectTemplate playerTemplate;
  engine::Ref<DataList> dataList;
  bool SpawnDone = false;
  bool JustRewardGame = false;
  std::vector<engine::Ref<engine::GameObject>> P1;
  std::vector<engine::Ref<engine::GameObject>> P2;
  std::vector<engine::Ref<ActionBase>> P1Move;
  std::vector<engine::Ref<ActionBase>> P2Move;
  // Hair models by a record's hairStyle (mesh names).
  std::vector<std::string> meshes;
  engine::Ref<engine::Text> playerName;
  engine::Ref<engine::Text> playerType;
  engine::Ref<engine::GameObject> hair;
  engine::Ref<engine::MeshRenderer> skinMesh;
  // The scene flow's fade cover, made opaque while side 2 is being built.
  engine::Ref<engine::CanvasGroup> fadeCover;

  SpawnPlayer();
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Staged spawning of one team, one player per frame.
  engine::Coroutine Spawn_Characters(bool P1_Side, int teamNum);
  // Builds one player of roster place LineUp.
  void Spawn_A_player(bool P1_Side, engine::Ref<engine::GameObject>& player, engine::Ref<ActionBase>& PMove,
                      int LineUp, int ID, int teamNum);
  // The whole team in one frame, into the given lists.
  bool SpawnCharacters(bool P1_Side, std::vector<engine::Ref<engine::GameObject>>& players,
                       std::vector<engine::Ref<ActionBase>>& PMove, int teamNum);
  bool Spawn_players(bool P1_Side, int teamNum);
  bool P1_RefreshPlayers();
  bool Destroy_Player(bool p1);
  void PlayerMove_To_PreStartPos(bool P1side);
  void PlayersMoveInventory();
  // Called by the save manager after a save is loaded or reset.
  void P1_Respawn_MYTeam();
  engine::Coroutine Respawn_MYTeam();
  void Update_MyTeam_Rosters();
  bool Check_Player_in_LineUps(int LineUP_No);
  void ScaleDownLibero(engine::GameObject* Libero);
  void SetPlayerNameNType(engine::GameObject* p, int id);
  void SethairStyle(engine::GameObject* p, int id);
  static std::string RolePos_Identity(RolePos role);

  // Player IDs of a team's roster in spawning order: TeamMates, or the saved
  // roster for the user's team (as many as team 0 has TeamMates).
  std::vector<int> RosterIDs(int teamNum) const;
  // The name shown for a player: the saved edited name when there is one.
  std::string ShownName(int id) const;

  std::vector<engine::Ref<engine::GameObject>>& Bodies(bool p1) { return p1 ? P1 : P2; }
  std::vector<engine::Ref<ActionBase>>& Moves(bool p1) { return p1 ? P1Move : P2Move; }

 private:
  void ListenToSaveManager();
  DataList* Data() const;

  // Staged spawnings still running; SpawnDone is set only when the last of them ends,
  // whichever side it builds and however long its roster is.
  int stagedSpawns_ = 0;

  engine::Subscription respawnSub_;
};

}  // namespace game
