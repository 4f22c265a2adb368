#include "competitions/Versus_page_Manager.h"

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "save/SaveManager.h"
#include "services/SceneFlow.h"
#include "services/SceneNames.h"
#include "team/SpawnPlayer.h"

namespace game {
namespace {

std::string TeamName(int id) {
  const DataList* data = DataList::Instance;
  if (!data || id < 0 || id >= static_cast<int>(data->TeamData.size()) || !data->TeamData[id])
    return "Team " + std::to_string(id);
  return data->TeamData[id]->TeamName;
}

void Show(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

void Versus_page_Manager::Awake() { instance_.KeepFirst(); }
void Versus_page_Manager::OnDestroy() { instance_.Release(); }

void Versus_page_Manager::VS_page_On(int team_A_ID, int team_B_ID, const std::string& Heading,
                                     GameMode gamemode) {
  if (SceneFlow* flow = SceneFlow::Ins) flow->SetMatchHeading(Heading);
  Show(VS_Heading, Heading);
  Show(P1_National, TeamName(team_A_ID));
  Show(P2_National, TeamName(team_B_ID));
  if (DataList::Instance && DataList::Instance->gameData) {
    GameData& gd = *DataList::Instance->gameData;
    gd.gameMode = gamemode;
    gd.P1JerseyHome = true;
    gd.P2JerseyHome = false;
  }
  teamA = team_A_ID;
  teamB = team_B_ID;
  gameObject()->SetActive(true);
}

void Versus_page_Manager::VS_PLAY_OnCLick() {
  engine::Log::Info("PLAY BUTTON PRESSED");
  StartCoroutine(PlayNow());
}

void Versus_page_Manager::VS_BACK_OnCLick() { gameObject()->SetActive(false); }

engine::Coroutine Versus_page_Manager::PlayNow() {
  if (!LoadCompleted) {
    engine::Log::Info("PLAY BUTTON ALREADY PRESSED");
    co_return;
  }
  LoadCompleted = false;
  if (SceneFlow::Ins) SceneFlow::Ins->Fade_In_Now();
  if (DataList::Instance && DataList::Instance->gameData) {
    GameData& gd = *DataList::Instance->gameData;
    gd.P1_Team = teamA;
    gd.P2_Team = teamB;
    // A new match from its first set, with fresh line-ups.
    gd.GameSet = 1;
    gd.GameSet_Started = false;
    gd.LineUps_Reset = true;
  }
  if (SaveManager::Ins) SaveManager::Ins->Save_GameData(false);
  // The match builds both of its teams itself; the ones standing in the menu go.
  if (SpawnPlayer* spawner = menuSpawner.Get())
    while (!spawner->Destroy_Player(true)) co_await engine::Wait::NextFrame();
  if (SaveManager::Ins) SaveManager::Ins->Save_State();
  if (SceneFlow::Ins) SceneFlow::Ins->UnloadScene(SceneNames::kMainMenu, SceneNames::kStage);
  LoadCompleted = true;
}

}  // namespace game
