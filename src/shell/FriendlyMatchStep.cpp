#include "shell/FriendlyMatchStep.h"

#include "competitions/FriendlyMatchSetup.h"
#include "data/DataList.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "save/SaveManager.h"
#include "shell/SceneMager.h"
#include "shell/SceneNames.h"
#include "team/SpawnPlayer.h"

namespace game {
namespace {
int TeamCount() { return DataList::Instance ? static_cast<int>(DataList::Instance->TeamData.size()) : 0; }
}  // namespace

void FriendlyMatchStep::OnEnable() { ShowTeams(); }

void FriendlyMatchStep::ShowTeams() {
  const DataList* data = DataList::Instance;
  const auto name = [data](int id) -> std::string {
    if (!data || id < 0 || id >= static_cast<int>(data->TeamData.size()) || !data->TeamData[id])
      return "Team " + std::to_string(id);
    return data->TeamData[id]->TeamName;
  };
  if (P1_National) P1_National->SetText(name(teamA));
  if (P2_National) P2_National->SetText(name(teamB));
}

void FriendlyMatchStep::Team_Step(bool P1, int step) {
  const int n = TeamCount();
  if (n <= 0) return;
  int& team = P1 ? teamA : teamB;
  team = ((team + step) % n + n) % n;
  ShowTeams();
}

void FriendlyMatchStep::VS_PLAY_OnCLick() {
  engine::Log::Info("PLAY BUTTON PRESSED");
  StartCoroutine(PlayNow());
}

engine::Coroutine FriendlyMatchStep::PlayNow() {
  if (!LoadCompleted) {
    engine::Log::Info("PLAY BUTTON ALREADY PRESSED");
    co_return;
  }
  LoadCompleted = false;
  if (SceneMager::Ins) SceneMager::Ins->Fade_In_Now();
  if (DataList::Instance && DataList::Instance->gameData) {
    GameData& gd = *DataList::Instance->gameData;
    SetUpFriendlyMatch(gd, teamA, teamB, true, false);
    gd.P1JerseyHome = true;
    gd.P2JerseyHome = false;
  }
  if (SaveManager::Ins) SaveManager::Ins->Save_GameData(false);
  // The match builds both of its teams itself; the ones standing in the menu go.
  if (SpawnPlayer* spawner = menuSpawner.Get())
    while (!spawner->Destroy_Player(true)) co_await engine::Wait::NextFrame();
  if (SaveManager::Ins) SaveManager::Ins->Save_State();
  if (SceneMager::Ins) SceneMager::Ins->UnloadScene(SceneNames::kMainMenu, SceneNames::kStage);
  LoadCompleted = true;
}

}  // namespace game
