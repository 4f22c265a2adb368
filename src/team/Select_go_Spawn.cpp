// The match-start sequence: both teams spawned, taken over and lined up.
#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "match/BallEvent.h"
#include "team/ActionBase.h"
#include "team/Select_go.h"
#include "team/SpawnPlayer.h"
#include "team/SubsBoard.h"

namespace game {
namespace {
// Gives 0 for an unknown team or one without a roster, which leaves that side's line-up list
// empty.
std::size_t RosterSize(const DataList* data, int team) {
  if (!data || team < 0 || team >= static_cast<int>(data->TeamData.size())) return 0;
  const auto& record = data->TeamData[static_cast<std::size_t>(team)];
  return record && record->TeamMates ? record->TeamMates->size() : 0;
}
}  // namespace

// Runs over several frames. A normal match clears side 1 and spawns both teams; a reward game
// skips this and just waits for the spawner to be done.
engine::Coroutine Select_go::Spawn_Subs_Players() {
  teamsReady_ = false;
  SpawnPlayer* spawner = SpawnPlayer::Instance;
  GameData* gd = (data && data->gameData) ? data->gameData.get() : nullptr;
  if (!spawner || !gd) {
    engine::Log::Error("match start: no spawner or no game data");
    co_return;
  }
  const bool reward = ballEvent && ballEvent->IsRewardGame;
  // An entry of -1 stands for a place with no player yet.
  gd->P1_LineUps = std::vector<int>(RosterSize(data, gd->P1_Team), -1);
  if (!reward) {
    gd->LineUps_Reset = true;
    // Recovery per point grows with the length of the game: 21 points give 10, 15 points about
    // 7.1.
    Life_Recover_Rate = static_cast<float>(gd->TotalGamePoints) / 21.0f * 10.0f;
    gd->P2_LineUps = std::vector<int>(RosterSize(data, gd->P2_Team), -1);
    co_await engine::Wait::Seconds(0.5f);
    spawner->Destroy_Player(true);
    spawner->StartCoroutine(spawner->Spawn_Characters(true, gd->P1_Team));
    spawner->StartCoroutine(spawner->Spawn_Characters(false, gd->P2_Team));
  }
  // The wait also ends if the spawner is replaced or gone. The pointers are compared first, so
  // SpawnDone is not read from a spawner that is no longer the current one.
  co_await engine::Wait::Until([spawner] { return SpawnPlayer::Instance != spawner || spawner->SpawnDone; });
  if (SpawnPlayer::Instance != spawner) co_return;
  // The lists are copied here, so this has to follow the wait; earlier they could still have empty
  // entries.
  TakeOverTeams();
  if (!reward) {
    spawner->PlayerMove_To_PreStartPos(true);
    spawner->PlayerMove_To_PreStartPos(false);
  }
  teamsReady_ = true;
  co_await engine::Wait::NextFrame();
}

// Needs a live spawner for any side whose list is still empty.
void Select_go::TakeOverTeams() {
  SpawnPlayer* spawner = SpawnPlayer::Instance;
  SubsBoard* board = spawnCardsForSubs.Get();
  for (bool p1 : {true, false}) {
    auto& moves = Moves(p1);
    auto& bodies = p1 ? P1 : P2;
    if (moves.empty()) {
      // Both lists are copied together, so an index means the same player in each.
      moves.assign(spawner->Moves(p1).begin(), spawner->Moves(p1).end());
      bodies.assign(spawner->Bodies(p1).begin(), spawner->Bodies(p1).end());
    }
    for (auto& ref : moves) {
      ActionBase* p = ref.Get();
      if (!p) continue;
      p->SetEnabled(true);
      // AUTOSUB_Libero_Rule later asks the board for these IDs to choose who comes in.
      if (board && p->role == RolePos::L) board->RecordLibero(p1, p->ID);
    }
  }
}

}  // namespace game
