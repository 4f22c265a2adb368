/*
 * Both sides are driven through ballEvent's events in two steps: a select event stores the index
 * of the best placed player in GoNum, and a later move event turns that index into an action on
 * the player. Blocks and quick spikes take both steps at once, as their handlers raise the move
 * event themselves. Between rallies one handler rotates the places, records the line-ups, applies
 * the libero rule, hands out standing positions and only then raises the start. Throughout, posNo
 * 0 to 5 is a place on court and 6 or more is the bench.
 */
#include "team/Select_go.h"

#include <cmath>
#include <limits>

#include "data/DataEnums.h"
#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "match/BallEvent.h"
#include "services/ProgressService.h"
#include "team/ActionBase.h"
#include "team/SubsBoard.h"
#include "team/rotation_position.h"

namespace game {
namespace {

std::string Vec(const glm::vec3& v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

}  // namespace

void Select_go::Awake() {
  instance_.Take();
  if (!ballEvent) ballEvent = GetComponent<BallEvent>();
  data = DataList::Instance;
}

void Select_go::OnDestroy() { instance_.Release(); }

void Select_go::OnEnable() {
  if (!ballEvent) return;
  // Emptying the list first keeps a second activation from leaving two handlers on one event. The
  // handlers capture this, so OnDisable has to drop them.
  subs_.clear();
  subs_.push_back(ballEvent->SelectGoEvent.Subscribe(
      [this](bool p1, ActionState s, glm::vec3 d) { SelectGo(p1, s, d); }));
  subs_.push_back(ballEvent->MoveNowEvent.Subscribe(
      [this](bool p1, ActionState s, bool block, glm::vec3 d) { Move_Now(p1, s, block, d); }));
  subs_.push_back(ballEvent->BlockEvent.Subscribe([this](bool p1) { BlockGo(p1); }));
  subs_.push_back(ballEvent->AI_BlockEvent.Subscribe([this](bool p1) { AI_BlockGo(p1); }));
  subs_.push_back(ballEvent->PlayerSetup_BeforeStartEvent.Subscribe([this] { ChecknUpdate_AUTOSUBS(); }));
  subs_.push_back(ballEvent->WinEvent.Subscribe([this](bool p1) { Destroy_Loser(p1); }));
  subs_.push_back(ballEvent->GameSet_End_Event.Subscribe([this] { GameEnd_LifeBar_100(); }));
  subs_.push_back(ballEvent->P1GetScoreEvent.Subscribe([this] { PointEnd_LifeBar(); }));
  subs_.push_back(ballEvent->P2GetScoreEvent.Subscribe([this] { PointEnd_LifeBar(); }));
}

void Select_go::OnDisable() { subs_.clear(); }

void Select_go::Start() { StartCoroutine(Spawn_Subs_Players()); }

// The result is a reference, so the empty name must be static; a local one would be gone before
// the caller read it.
const std::string& Select_go::PlayerName(const ActionBase* player) {
  static const std::string none;
  return player && player->gameObject() ? player->gameObject()->name() : none;
}

// Without game data the answer is false, so Move_Now treats the side as computer-controlled.
bool Select_go::SideIsHuman(bool p1) const {
  const DataList* d = data ? data : DataList::Instance;
  if (!d || !d->gameData) return false;
  return p1 ? d->gameData->P1Control : d->gameData->P2Control;
}

// ---- who plays the ball --------------------------------------------------

int Select_go::CloserGo(ActionState state, glm::vec3 destination, bool p1, bool BlockMove) {
  // This is a LineUp_No, not an index into the list or a posNo; ClosestNum compares it as such.
  const int justTouched = p1 ? ballEvent->P1_lastTouch_Num : ballEvent->P2_lastTouch_Num;
  return ClosestNum(Moves(p1), destination, justTouched, state, BlockMove);
}

// Returns an index into Move, or -1 when nobody qualifies. Players are filtered first, then ranked
// by squared distance, from which a role bonus is taken.
int Select_go::ClosestNum(const std::vector<engine::Ref<ActionBase>>& Move, glm::vec3 destination,
                          int justTouchNum, ActionState state, bool BlockMove) {
  int best = -1;
  float bestD = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < Move.size(); ++i) {
    ActionBase* p = Move[i].Get();
    if (!p || !p->gameObject()->activeInHierarchy() || p->Selected) continue;
    if (BlockMove) {
      // Only the front row, places 3 to 5, may block. The rule against touching twice in a row
      // sits in the other branch, so the last toucher may still block.
      if (p->posNo < 3) continue;
    } else if (p->LineUp_No == justTouchNum) {
      continue;
    }
    // A libero is considered for bumps alone, which also keeps them out of blocks, since those are
    // asked for with the defend state.
    if (p->role == RolePos::L && state != ActionState::bump) continue;
    float c = 0.0f;
    if (state == ActionState::attack || state == ActionState::QuickSpike) {
      // Back-row players (places 0 to 2) may attack only from 29 or more away from z = 0. A target
      // at z = -20 rules out place 1, one at z = -35 does not.
      if (std::abs(destination.z) < 29.0f && p->posNo < 3) continue;
      c = p->role == RolePos::R ? 100.0f : (p->role == RolePos::H ? 50.0f : 0.0f);
    }
    const glm::vec3 delta = p->transform()->position() - destination;
    // The bonuses below are in squared units. On a toss, a setter 9 away scores 81 - 50 = 31 and
    // beats a teammate 6 away with 36. The floor of 10 stops the bonus from winning every time: a
    // setter 5 away scores 10, and a teammate 3 away still wins with 9.
    float d = glm::dot(delta, delta);
    if (state == ActionState::bump && p->role == RolePos::L)
      d = std::max(d - 50.0f, 10.0f);
    else if (state == ActionState::toss && p->role == RolePos::S)
      d = std::max(d - 50.0f, 10.0f);
    else if (c != 0.0f)
      d = std::max(d - c, 10.0f);
    // The strict comparison gives a tie to the earlier player in the list; ties do occur, as
    // several scores can land on the floor of 10.
    if (d < bestD) {
      bestD = d;
      best = static_cast<int>(i);
    }
  }
  if (best < 0)
    engine::Log::Info("Closest num = -1, can't find right player, state:{}", ActionStateName(state));
  // The stored value is the winning score, squared and after the bonus, so it can't be read as a
  // plain length.
  if (state == ActionState::toss || state == ActionState::attack) ballEvent->distanceToNext = bestD;
  return best;
}

// Picks the player for the coming ball without starting any movement, except for a quick spike.
// When nobody qualifies, GoNum and the positions stay as they were.
void Select_go::SelectGo(bool p1, ActionState state, glm::vec3 destination) {
  const int index = CloserGo(state, destination, p1, false);
  if (index < 0) return;
  // Both sides go back to their standing positions first, because the chosen player's CurrentPos
  // is overwritten below; the other order would wipe that out.
  PlayersPosition(true);
  PlayersPosition(false);
  GoNum(p1) = index;
  if (state == ActionState::QuickSpike) {
    // A quick spike can't wait for a separate move event, so it is raised here, aimed at
    // TempEndPoint and not at the destination used for the choice. It relies on GoNum having been
    // set just above.
    ballEvent->MoveNowEvent.Raise(p1, ActionState::QuickSpike, false, ballEvent->TempEndPoint);
    return;
  }
  ActionBase* player = Moves(p1)[static_cast<std::size_t>(index)].Get();
  // The waiting spot lies 10 behind the target, away from z = 0: a target at z = -20 gives -30 for
  // side 1, and 20 gives 30 for side 2.
  player->CurrentPos = glm::vec3(destination.x, 3.0f, destination.z + (p1 ? -10.0f : 10.0f));
  if (state == ActionState::toss) {
    const int touches = p1 ? ballEvent->P1_touchTime : ballEvent->P2_touchTime;
    // A setter chosen with at most one touch made turns the toss into a setter toss. Both sides'
    // states are changed before the ring event, so its listeners read the new ones.
    if (touches <= 1 && player->role == RolePos::S) {
      (p1 ? ballEvent->P1State : ballEvent->P2State) = ActionState::setterToss;
      (p1 ? ballEvent->P2State : ballEvent->P1State) = ActionState::defend;
      ballEvent->SetterRingOnEvent.Raise(p1, ActionState::setterToss);
    }
  }
}

// Starts the action of the player chosen earlier. Setting Selected takes that player out of
// ClosestNum's later choices for as long as the flag stays set.
void Select_go::Move_Now(bool p1, ActionState state, bool BlockMove, glm::vec3 destination) {
  const int goNum = GoNum(p1);
  auto& moves = Moves(p1);
  // BlockGo stores its result even when it is -1, so this check is what stops a block that found
  // nobody.
  if (goNum < 0 || goNum >= static_cast<int>(moves.size()) || !moves[static_cast<std::size_t>(goNum)]) {
    engine::Log::Info("repeat again");
    return;
  }
  ActionBase* player = moves[static_cast<std::size_t>(goNum)].Get();
  // For a block the flag alone decides; the state and the destination are not used.
  if (BlockMove) {
    player->Selected = true;
    player->MoveToBlock();
    return;
  }
  switch (state) {
    case ActionState::bump: {
      const bool lastByOther = ballEvent->P1LastTouched != p1;
      // The court spans 46.5 to either side in x and 92 in depth, side 1 on negative z. For side 1
      // a ball landing at z = -95 is out, one at z = -90 must be played.
      const bool out = destination.x > 46.5f || destination.x < -46.5f ||
                       (p1 ? (destination.z < -92.0f || destination.z > 0.0f)
                           : (destination.z > 92.0f || destination.z < 0.0f));
      // Only a computer side leaves the ball, and only if the other side touched it last; after
      // its own touch an outgoing ball still has to be saved. Selected stays unset, as nobody
      // moves.
      if (!SideIsHuman(p1) && lastByOther && out) {
        engine::Log::Info("{}: Make AI OUT decision, ball contact: {}", p1 ? "P1" : "P2", Vec(destination));
        return;
      }
      player->Selected = true;
      player->Bumping(destination);
      break;
    }
    case ActionState::toss:
    case ActionState::setterToss:
      player->Selected = true;
      player->MoveToToss(destination);
      break;
    case ActionState::attack:
      player->Selected = true;
      player->MoveToAttack(destination);
      break;
    case ActionState::dump:
      player->Selected = true;
      player->MoveToSetterAttack(destination);
      break;
    case ActionState::errorDive:
      player->Selected = true;
      engine::Log::Info("{}{}: Error Dive, go to : {}", p1 ? "P1, " : "P2, ", PlayerName(player),
                        Vec(destination));
      player->DiveTOError(destination);
      break;
    case ActionState::QuickSpike:
      player->Selected = true;
      engine::Log::Info("{}{}: Moving To Quick Spike", p1 ? "p1, " : "P2, ", PlayerName(player));
      player->MoveToQuickSpike(destination);
      break;
    default:
      break;
  }
}

void Select_go::BlockGo(bool p1) {
  // The index has to be stored before the event is raised, because Move_Now reads it from GoNum.
  GoNum(p1) = CloserGo(ActionState::defend, ballEvent->blockingPoint, p1, true);
  ballEvent->MoveNowEvent.Raise(p1, ActionState::defend, true, ballEvent->blockingPoint);
}

// The computer aims its block within 5 either side of the ball's end point in x, at height 30 and
// 5 inside its own half.
void Select_go::AI_BlockGo(bool p1) {
  ballEvent->blockingPoint =
      glm::vec3(ballEvent->EndPoint.x + engine::Random::Range(-5.0f, 5.0f), 30.0f, p1 ? -5.0f : 5.0f);
  BlockGo(p1);
}

// ---- rally set-up ---------------------------------------------------------

void Select_go::PlayersPosition(bool P1side) {
  const rotation_position* table = rotation_position::Instance;
  if (!table) return;
  const CourtPlaces& places = P1side ? table->P1_pos : table->P2_pos;
  for (auto& ref : Moves(P1side)) {
    ActionBase* p = ref.Get();
    if (!p || !p->enabled()) continue;
    // The place indexes a table of six positions, so bench players keep the CurrentPos they had.
    if (p->posNo >= 0 && p->posNo < 6) p->CurrentPos = places[static_cast<std::size_t>(p->posNo)];
  }
}

// The order matters: rotation settles posNo, the line-ups are read from it, the libero rule may
// then swap two players, and the positions come last so that whoever came in stands in the right
// place.
void Select_go::ChecknUpdate_AUTOSUBS() {
  GameData* gd = (data && data->gameData) ? data->gameData.get() : nullptr;
  if (gd && !gd->GameSet_Started && spawnCardsForSubs) {
    spawnCardsForSubs->SubsListsReset(true);
    spawnCardsForSubs->SubsListsReset(false);
  }
  const rotation_position* table = rotation_position::Instance;
  PlayerPos_Update(true, P1Move, table && table->P1_Can_rotation);
  PlayerPos_Update(false, P2Move, table && table->P2_Can_rotation);
  Update_Current_LineUps(true);
  Update_Current_LineUps(false);
  // Cleared only now because both sides' rotation and line-up steps above read it.
  if (gd) gd->LineUps_Reset = false;
  AUTOSUB_Libero_Rule(true);
  AUTOSUB_Libero_Rule(false);
  PlayersPosition(true);
  PlayersPosition(false);
  BallEvent::GameStartEvent.Raise();
}

// A reset puts everyone back to their original LineUp_No. Otherwise a side that may rotate moves
// each court player up one place, with 5 wrapping to 0. The permission is used up at the end, so
// it is good for one rotation.
void Select_go::PlayerPos_Update(bool p1, std::vector<engine::Ref<ActionBase>>& Pmove, bool can_rotation) {
  const bool reset = data && data->gameData && data->gameData->LineUps_Reset;
  for (auto& ref : Pmove) {
    ActionBase* p = ref.Get();
    if (!p) continue;
    if (reset) {
      p->posNo = p->LineUp_No;
    } else if (p->posNo <= 5 && can_rotation) {
      p->posNo = p->posNo == 5 ? 0 : p->posNo + 1;
    }
    const bool onCourt = p->posNo < 6;
    // Everyone from place 6 up is switched off, and ClosestNum later relies on that to skip the
    // bench.
    p->gameObject()->SetActive(onCourt);
    p->SetEnabled(onCourt);
  }
  if (rotation_position* table = rotation_position::Instance)
    (p1 ? table->P1_Can_rotation : table->P2_Can_rotation) = false;
}

// Entry k holds the ID of the player at place k. After a reset the IDs come from the team's
// roster, otherwise from the posNo of each player.
void Select_go::Update_Current_LineUps(bool p1) {
  if (!data || !data->gameData) return;
  GameData& gd = *data->gameData;
  IntList& list = p1 ? gd.P1_LineUps : gd.P2_LineUps;
  if (!list) list.emplace();
  std::vector<int>& lineUps = *list;
  auto& moves = Moves(p1);
  lineUps.resize(moves.size(), -1);
  if (gd.LineUps_Reset) {
    const int team = p1 ? gd.P1_Team : gd.P2_Team;
    std::vector<int> roster;
    // Team 0 is the user's own, so its order comes from the saved progress when there is any.
    if (team == 0 && ProgressService::Ins) {
      for (const auto& m : ProgressService::Ins->State().MyTeam)
        if (m) roster.push_back(m->ID);
    } else if (team >= 0 && team < static_cast<int>(data->TeamData.size()) &&
               data->TeamData[static_cast<std::size_t>(team)]) {
      roster = data->TeamData[static_cast<std::size_t>(team)]->TeamMates.value_or(std::vector<int>{});
    }
    for (std::size_t k = 0; k < lineUps.size() && k < roster.size(); ++k) lineUps[k] = roster[k];
  } else {
    for (std::size_t k = 0; k < lineUps.size(); ++k) {
      for (auto& ref : moves) {
        if (ref && ref->posNo == static_cast<int>(k)) {
          lineUps[k] = ref->ID;
          break;
        }
      }
    }
  }
  engine::Log::Info("{}", p1 ? "P1:Update_Current_LineUps" : "P2:Update_Current_LineUps");
}

// The reverse of Update_Current_LineUps: each player takes the index of their ID in the line-up as
// posNo.
void Select_go::SelectStarterToPLAY(bool p1) {
  if (data && data->gameData) {
    const std::vector<int> lineUps =
        (p1 ? data->gameData->P1_LineUps : data->gameData->P2_LineUps).value_or(std::vector<int>{});
    auto& moves = Moves(p1);
    for (std::size_t i = 0; i < lineUps.size(); ++i) {
      for (auto& ref : moves) {
        if (ref && ref->ID == lineUps[i]) {
          ref->posNo = static_cast<int>(i);
          break;
        }
      }
    }
    // Were the flag left set, the next PlayerPos_Update would overwrite the chosen places with
    // LineUp_No.
    data->gameData->LineUps_Reset = false;
  }
  if (ballEvent) ballEvent->GameStartEventCaller();
}

ActionBase* Select_go::FetchPlayerByID(bool p1, int id) {
  for (auto& ref : Moves(p1))
    if (ref && ref->ID == id) return ref.Get();
  return nullptr;
}

}  // namespace game
