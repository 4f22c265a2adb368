// The user's own team in the main menu: shown one body at a time, rebuilt
// after a save is loaded or reset, and brought into the saved roster order.
#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "services/ProgressService.h"
#include "team/ActionBase.h"
#include "team/SpawnPlayer.h"

namespace game {

void SpawnPlayer::PlayersMoveInventory() {
  for (std::size_t i = 0; i < P1.size(); ++i) {
    engine::GameObject* body = P1[i].Get();
    if (!body) continue;
    // P1Move may be shorter than P1, so the index is checked first. The bodies all get the same
    // spot below, which is why one alone stays active.
    if (ActionBase* move = i < P1Move.size() ? P1Move[i].Get() : nullptr) move->SetEnabled(false);
    body->transform().SetPosition(glm::vec3(0.0f, 3.0f, kMenuZ));
    body->transform().SetLocalEulerAngles(glm::vec3(0.0f, 180.0f, 0.0f));
    // The shop's inventory switches which one is shown.
    body->SetActive(i == 0);
  }
}

void SpawnPlayer::P1_Respawn_MYTeam() {
  if (DataList* data = Data(); data && data->gameData) {
    data->gameData->GameSet_Started = false;
    data->gameData->LineUps_Reset = true;
  }
  // Side 2 goes at once; side 1 is left to the coroutine, because JustRewardGame may keep it.
  Destroy_Player(false);
  StartCoroutine(Respawn_MYTeam());
}

engine::Coroutine SpawnPlayer::Respawn_MYTeam() {
  engine::Log::Info("{}", JustRewardGame ? "Reward Game,Keep MyTeam " : "Spawn New MyTeam ");
  if (JustRewardGame) {
    SpawnDone = true;
  } else {
    Destroy_Player(true);
    // Set before spawning: TextureSystem::WornItems gives side 1 its saved items only while
    // P1_Team is 0.
    if (DataList* data = Data(); data && data->gameData) data->gameData->P1_Team = 0;
    co_await engine::Wait::Seconds(1.0f);
    StartCoroutine(Spawn_Characters(true, 0));
    while (!SpawnDone) co_await engine::Wait::NextFrame();
  }
  // Raised in both branches, once side 1's bodies stand; the menu pose comes last, after the
  // listeners have run.
  if (ProgressService::Ins) ProgressService::Ins->OnLoaded.Raise();
  PlayersMoveInventory();
}

bool SpawnPlayer::Check_Player_in_LineUps(int LineUP_No) {
  if (!ProgressService::Ins) return false;
  const auto& mine = ProgressService::Ins->State().MyTeam;
  if (LineUP_No < 0 || LineUP_No >= static_cast<int>(mine.size()) ||
      !mine[static_cast<std::size_t>(LineUP_No)])
    return false;
  const int id = mine[static_cast<std::size_t>(LineUP_No)]->ID;
  const std::size_t n = static_cast<std::size_t>(LineUP_No);
  for (std::size_t k = 0; k < P1Move.size() && k < P1.size(); ++k) {
    ActionBase* move = P1Move[k].Get();
    if (!move || move->ID != id) continue;
    // A roster place beyond the bodies built so far grows both lists together, leaving empty
    // places between.
    if (n >= P1.size()) {
      P1.resize(n + 1);
      P1Move.resize(n + 1);
    }
    // A player found at 4 but wanted at 1 trades places with body 1, which keeps its old LineUp_No
    // until its own place is handled.
    std::swap(P1[k], P1[n]);
    std::swap(P1Move[k], P1Move[n]);
    P1Move[n]->LineUp_No = LineUP_No;
    return true;
  }
  return false;
}

void SpawnPlayer::Update_MyTeam_Rosters() {
  const DataList* data = Data();
  if (!data || data->TeamData.empty() || !data->TeamData[0] || !ProgressService::Ins) return;
  const std::size_t places = data->TeamData[0]->TeamMates ? data->TeamData[0]->TeamMates->size() : 0;
  const auto& mine = ProgressService::Ins->State().MyTeam;
  for (std::size_t n = 0; n < places && n < mine.size(); ++n) {
    // False also covers an empty roster place, so mine[n] is tested before anything is spawned.
    if (Check_Player_in_LineUps(static_cast<int>(n)) || !mine[n]) continue;
    if (n >= P1.size()) {
      P1.resize(n + 1);
      P1Move.resize(n + 1);
    }
    // If the body removed here belongs to a later place, the search there no longer finds it and
    // it is built anew.
    if (engine::GameObject* old = P1[n].Get()) engine::GameObject::Destroy(old);
    P1[n].Reset();
    P1Move[n].Reset();
    Spawn_A_player(true, P1[n], P1Move[n], static_cast<int>(n), mine[n]->ID, 0);
  }
  PlayersMoveInventory();
}

}  // namespace game
