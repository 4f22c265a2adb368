/*
 * Turns team rosters into player bodies, keeping for each side a list of bodies and a parallel
 * list of their ActionBase components, both in roster order. Teams are built either one player per
 * frame, with SpawnDone marking the end, or all at once; both ways go through Spawn_A_player. New
 * bodies are left switched off until PlayerMove_To_PreStartPos places and enables them. A player
 * who could not be built leaves an empty entry, so code that walks the lists has to check each
 * one.
 */
#include "team/SpawnPlayer.h"

#include <algorithm>
#include <cmath>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "match/GameTags.h"
#include "services/ProgressService.h"
#include "team/ActionBase.h"
#include "team/PlayerLook.h"
#include "team/PlayerTemplate.h"
#include "team/RecordColours.h"
#include "team/RoleColors.h"
#include "team/TextureSystem.h"

namespace game {

// This may still be null so early, which is why the other methods go through Data() with its
// fallback.
SpawnPlayer::SpawnPlayer() { dataList = DataList::Instance; }

void SpawnPlayer::Awake() { instance_.KeepFirst(); }

void SpawnPlayer::OnEnable() { ListenToSaveManager(); }

void SpawnPlayer::Start() {
  // The save manager may have been made after this spawner was switched on.
  ListenToSaveManager();
}

// Resetting also makes Active() false, so the next OnEnable can subscribe again.
void SpawnPlayer::OnDisable() { respawnSub_.Reset(); }

void SpawnPlayer::OnDestroy() { instance_.Release(); }

void SpawnPlayer::ListenToSaveManager() {
  // Both OnEnable and Start come here; the first check keeps the second call from replacing a
  // subscription that already works.
  if (respawnSub_.Active() || !ProgressService::Ins) return;
  respawnSub_ = ProgressService::Ins->RespawnMyTeamRequested.Subscribe([this] { P1_Respawn_MYTeam(); });
}

DataList* SpawnPlayer::Data() const { return dataList ? dataList.Get() : DataList::Instance; }

// Returns the player IDs in line-up order, or an empty list for an unknown team. Team 0 takes its
// IDs from the saved progress, the others from the team record.
std::vector<int> SpawnPlayer::RosterIDs(int teamNum) const {
  const DataList* data = Data();
  if (!data || teamNum < 0 || teamNum >= static_cast<int>(data->TeamData.size()) || !data->TeamData[teamNum])
    return {};
  const TeamData& team = *data->TeamData[teamNum];
  const std::vector<int> mates = team.TeamMates.value_or(std::vector<int>{});
  if (teamNum != 0) return mates;
  // The user's team: as many players as the team record has, in the saved order.
  if (!ProgressService::Ins) return mates;
  const auto& mine = ProgressService::Ins->State().MyTeam;
  std::vector<int> ids;
  // The shorter list sets the length: a team of 12 with 10 saved players gives 10 IDs and a
  // warning. An empty saved slot falls back to the team record's player at that index.
  for (std::size_t i = 0; i < mates.size() && i < mine.size(); ++i)
    ids.push_back(mine[i] ? mine[i]->ID : mates[i]);
  if (ids.size() < mates.size())
    engine::Log::Warn("The saved roster has {} players, the team {}", mine.size(), mates.size());
  return ids;
}

// A name edited by the user comes first, then the record's surname, and last a made-up one such as
// "Player 7".
std::string SpawnPlayer::ShownName(int id) const {
  if (ProgressService::Ins) {
    const auto& names = ProgressService::Ins->State().edit_name;
    if (id >= 0 && id < static_cast<int>(names.size()) && !names[static_cast<std::size_t>(id)].empty())
      return names[static_cast<std::size_t>(id)];
  }
  const DataList* data = Data();
  if (data && id >= 0 && id < static_cast<int>(data->PlayerData.size()) && data->PlayerData[id])
    return data->PlayerData[id]->Surname;
  return "Player " + std::to_string(id);
}

std::string SpawnPlayer::RolePos_Identity(RolePos role) { return std::string(RoleLabel(role)); }

// Spawns one player per frame to spread the work. The count still includes this sequence when it
// is compared at the end: with both sides running, the first to finish sees 2 and leaves SpawnDone
// false, the last sees 1 and sets it.
engine::Coroutine SpawnPlayer::Spawn_Characters(bool P1_Side, int teamNum) {
  // Counts this sequence as running until its frame goes, even when it is stopped early.
  struct Running {
    int& count;
    explicit Running(int& c) : count(c) { ++count; }
    ~Running() { --count; }
  } running(stagedSpawns_);
  SpawnDone = false;
  JustRewardGame = false;
  const std::vector<int> ids = RosterIDs(teamNum);
  // Sized in full before the first spawn, so that index i is the line-up number even when some
  // player can't be built.
  Bodies(P1_Side).assign(ids.size(), {});
  Moves(P1_Side).assign(ids.size(), {});
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // The lists may have been emptied meanwhile (the side was destroyed).
    if (i >= Bodies(P1_Side).size() || i >= Moves(P1_Side).size()) break;
    if (!P1_Side) {
      if (engine::CanvasGroup* cover = fadeCover.Get()) cover->alpha = 1.0f;
    }
    // Both sides spawn side by side: whichever is still going keeps this clear.
    SpawnDone = false;
    // The references into the lists are used within this call only; after the wait the sizes are
    // checked again, since Destroy_Player may have cleared them.
    Spawn_A_player(P1_Side, Bodies(P1_Side)[i], Moves(P1_Side)[i], static_cast<int>(i), ids[i], teamNum);
    co_await engine::Wait::NextFrame();
  }
  engine::Log::Info("Spawn Characters Done");
  // The other side may still be building (a longer roster, or one started later).
  SpawnDone = stagedSpawns_ == 1;
}

// Writes player and PMove only once the body is made. On an early return they keep what the caller
// put there, which is an empty reference in both spawn paths.
void SpawnPlayer::Spawn_A_player(bool P1_Side, engine::Ref<engine::GameObject>& player,
                                 engine::Ref<ActionBase>& PMove, int LineUp, int ID, int teamNum) {
  const DataList* data = Data();
  if (!data || ID < 0 || ID >= static_cast<int>(data->PlayerData.size()) || !data->PlayerData[ID]) {
    engine::Log::Warn("No player record {} to spawn", ID);
    return;
  }
  const PlayerData& record = *data->PlayerData[ID];
  if (!playerTemplate) {
    engine::Log::Error("The spawner has no player template");
    return;
  }
  engine::GameObject* body =
      playerTemplate(transform()->position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), nullptr);
  if (!body) return;
  body->SetTag(Tags::Side(P1_Side));
  // A template without this component still gives a body; the steps that need it are skipped and
  // PMove ends up null.
  ActionBase* move = body->GetComponent<ActionBase>();
  if (move) {
    // LineUp_No and posNo start out equal, but rotation and exchanges change only posNo; a line-up
    // reset copies LineUp_No back into it.
    move->LineUp_No = LineUp;
    move->P1_Side = P1_Side;
    move->ID = record.ID;
    move->posNo = LineUp;
    move->role = record.Role;
  }
  if (record.Role == RolePos::L) ScaleDownLibero(body);
  // The object's name is also what Select_go prints for the player in its log lines.
  body->SetName(ShownName(ID));
  engine::Log::Info("{} place {}: {} ({})", P1_Side ? "P1" : "P2", LineUp, body->name(), ID);
  SetPlayerNameNType(body, ID);
  SethairStyle(body, ID);
  // The composed pictures are only ever seen: a headless run skips them.
  if (TextureSystem* textures = TextureSystem::Instance; textures && engine::Screen::presented()) {
    textures->TextureJerseyUpdater(body, ID, teamNum, P1_Side);
    textures->TextureSkinUpdater(body, ID);
  }
  if (move) {
    // The star is shown only for levels under the limit, as a lower level is a better one.
    if (engine::GameObject* star = move->starPlayerIcon.Get())
      star->SetActive(record.Qualified_LV_MyTeam < kStarLevelBelow);
  }
  // Nothing moves until its side is placed.
  body->SetActive(false);
  if (move) move->SetEnabled(false);
  player = body;
  PMove = move;
}

// Builds the whole side within one call and leaves SpawnDone alone. The result is true even if
// some players had no record, so it doesn't prove that every entry is filled.
bool SpawnPlayer::SpawnCharacters(bool P1_Side, std::vector<engine::Ref<engine::GameObject>>& players,
                                  std::vector<engine::Ref<ActionBase>>& PMove, int teamNum) {
  const std::vector<int> ids = RosterIDs(teamNum);
  players.assign(ids.size(), {});
  PMove.assign(ids.size(), {});
  for (std::size_t i = 0; i < ids.size(); ++i)
    Spawn_A_player(P1_Side, players[i], PMove[i], static_cast<int>(i), ids[i], teamNum);
  return true;
}

bool SpawnPlayer::Spawn_players(bool P1_Side, int teamNum) {
  const DataList* data = Data();
  const bool ownTeamOnSide1 = data && data->gameData && data->gameData->P1_Team == 0;
  // When side 1 is the user's team and already has bodies, they are kept and only their jerseys
  // are redone.
  if (P1_Side && !P1.empty() && ownTeamOnSide1) return P1_RefreshPlayers();
  // The number stands in for the name in the log when the team has no record.
  std::string teamName = std::to_string(teamNum);
  if (data && teamNum >= 0 && teamNum < static_cast<int>(data->TeamData.size()) && data->TeamData[teamNum])
    teamName = data->TeamData[teamNum]->TeamName;
  if (P1_Side) {
    engine::Log::Info("Spawning P1: Team: {}", teamName);
  } else {
    engine::Log::Info("Spawning P2: Team: {}", teamName);
  }
  return SpawnCharacters(P1_Side, Bodies(P1_Side), Moves(P1_Side), teamNum);
}

// Players, order and places are untouched, so a changed roster doesn't show up through this path.
bool SpawnPlayer::P1_RefreshPlayers() {
  if (TextureSystem* textures = TextureSystem::Instance) {
    for (std::size_t i = 0; i < P1.size() && i < P1Move.size(); ++i) {
      engine::GameObject* body = P1[i].Get();
      ActionBase* move = P1Move[i].Get();
      if (body && move) textures->TextureJerseyUpdater(body, move->ID, 0, true);
    }
  }
  engine::Log::Info("Refreshed the MyTeam players");
  return true;
}

bool SpawnPlayer::Destroy_Player(bool p1) {
  for (auto& body : Bodies(p1))
    if (engine::GameObject* b = body.Get()) engine::GameObject::Destroy(b);
  // Both lists are cleared together to stay parallel. A staged spawn still running for this side
  // notices the shorter lists and stops.
  Bodies(p1).clear();
  Moves(p1).clear();
  return true;
}

void SpawnPlayer::PlayerMove_To_PreStartPos(bool P1side) {
  auto& bodies = Bodies(P1side);
  auto& moves = Moves(P1side);
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    engine::GameObject* body = bodies[i].Get();
    if (!body || body->destroyed()) continue;
    // Without a parent, the position set below is not affected by any other object.
    body->transform().SetParent(nullptr);
    // The body is off while it is moved and IsLiningUp is set, so it becomes active already in
    // place and with the flag on.
    body->SetActive(false);
    // Centres the row on x = 0: three bodies stand at -1, 0 and 1 times the spacing, four at -1.5,
    // -0.5, 0.5 and 1.5. An empty entry still takes up its gap.
    const float x = kLineUpSpacing * (static_cast<float>(i) - 0.5f * static_cast<float>(bodies.size() - 1));
    body->transform().SetPosition(glm::vec3(x, 3.0f, P1side ? -kLineUpRowZ : kLineUpRowZ));
    body->transform().SetEulerAngles(glm::vec3(0.0f, kLineUpYaw, 0.0f));
    ActionBase* move = i < moves.size() ? moves[i].Get() : nullptr;
    if (move) move->IsLiningUp = true;
    body->SetActive(true);
    if (move) move->SetEnabled(true);
  }
  engine::Log::Info("Start Pos Done");
}

// Only the character node is scaled, so the body's root and its other children, such as the name
// text, keep their size.
void SpawnPlayer::ScaleDownLibero(engine::GameObject* Libero) {
  if (!Libero) return;
  if (engine::Transform* character = Libero->transform().Find(PlayerParts::kCharacter))
    character->SetLocalScale(glm::vec3(kLiberoScale));
}

// The name can be set without a record, since ShownName has a fallback; the role text and its
// colour need one and otherwise stay as the template has them.
void SpawnPlayer::SetPlayerNameNType(engine::GameObject* p, int id) {
  if (!p) return;
  const DataList* data = Data();
  const PlayerData* record = (data && id >= 0 && id < static_cast<int>(data->PlayerData.size()))
                                 ? data->PlayerData[id].get()
                                 : nullptr;
  if (engine::Transform* node = p->transform().Find(PlayerParts::kNameText)) {
    // The members refer to the player handled last, as every call overwrites them.
    playerName = node->gameObject()->GetComponent<engine::Text>();
    if (playerName) playerName->SetText(ShownName(id));
  }
  if (engine::Transform* node = p->transform().Find(PlayerParts::kTypeText)) {
    playerType = node->gameObject()->GetComponent<engine::Text>();
    if (playerType && record) {
      playerType->SetText(RolePos_Identity(record->Role));
      playerType->SetColor(RoleColor(record->Role));
    }
  }
}

void SpawnPlayer::SethairStyle(engine::GameObject* p, int id) {
  if (!p) return;
  const DataList* data = Data();
  const PlayerData* record = (data && id >= 0 && id < static_cast<int>(data->PlayerData.size()))
                                 ? data->PlayerData[id].get()
                                 : nullptr;
  engine::Transform* node = p->transform().Find(PlayerParts::kHair);
  hair = node ? node->gameObject() : nullptr;
  skinMesh = node ? node->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
  engine::MeshRenderer* renderer = skinMesh.Get();
  // Without a hair node, a renderer on it or a player record, the template's hair is left as it
  // is.
  if (!renderer || !record) return;
  // A style outside the mesh list keeps the template's mesh, but the colour below is still
  // applied.
  if (record->hairStyle >= 0 && record->hairStyle < static_cast<int>(meshes.size()))
    renderer->SetMesh(meshes[static_cast<std::size_t>(record->hairStyle)]);
  renderer->material()->SetColor(ToVec(record->hairColor));
  SetPlayerHair(p, record->hairStyle);
}

}  // namespace game
