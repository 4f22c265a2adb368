#pragma once
// The versus page: every match, whatever its competition, starts here. It
// takes the two teams, the heading and the mode from its caller (the
// friendly match, the cup, the league, a challenge stage), writes them into
// the settings record and, on PLAY, saves and loads the match scene.
#include <string>

#include "data/DataEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/SingleInstance.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class SpawnPlayer;

class Versus_page_Manager : public engine::Component {
 public:
  static inline Versus_page_Manager* Instance = nullptr;
  engine::SingleInstance<Versus_page_Manager> instance_{Instance, this};

  engine::Ref<engine::Text> P1_National, P2_National, VS_Heading;
  bool LoadCompleted = true;  // no start under way
  int teamA = 1;              // side 1
  int teamB = 2;              // side 2
  engine::Ref<SpawnPlayer> menuSpawner;

  void Awake() override;
  void OnDestroy() override;

  // Shows the page for team A (side 1) against team B (side 2).
  void VS_page_On(int team_A_ID, int team_B_ID, const std::string& Heading, GameMode gamemode);
  void VS_PLAY_OnCLick();
  void VS_BACK_OnCLick();

 private:
  engine::Coroutine PlayNow();
};

}  // namespace game
