// Stamina between rallies and the automatic libero exchanges.
#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "match/BallEvent.h"
#include "team/ActionBase.h"
#include "team/Select_go.h"
#include "team/SpawnPlayer.h"
#include "team/SubsBoard.h"

namespace game {
namespace {
const char* Side(bool p1) { return p1 ? "P1" : "P2"; }
}  // namespace

void Select_go::Life_Recover(std::vector<engine::Ref<ActionBase>>& PMove, float Life_up) {
  for (auto& ref : PMove) {
    ActionBase* p = ref.Get();
    if (!p) continue;
    // Players who are switched off, such as those on the bench, recover half as much again: a rate
    // of 10 gives them 15.
    p->Life_Recover(p->enabled() ? Life_up : Life_up * 1.5f);
  }
}

// Runs after a point for either side, and both teams recover.
void Select_go::PointEnd_LifeBar() {
  Life_Recover(P1Move, Life_Recover_Rate);
  Life_Recover(P2Move, Life_Recover_Rate);
  engine::Log::Info("LifeBar Recovered");
}

void Select_go::GameEnd_LifeBar_100() {
  Life_Recover(P1Move, 100.0f);
  Life_Recover(P2Move, 100.0f);
  engine::Log::Info("LifeBar Recover 100%");
}

void Select_go::Destroy_Loser(bool p1) {
  // The argument is the winning side, so the opposite one is destroyed.
  if (SpawnPlayer* spawner = SpawnPlayer::Instance) spawner->Destroy_Player(!p1);
}

// Handles at most one exchange per call. A libero in the front row is swapped out, one in the back
// row is left alone, and only with no libero on court may one come in for the player at place 0.
void Select_go::AUTOSUB_Libero_Rule(bool P1side) {
  for (auto& ref : Moves(P1side)) {
    ActionBase* libero = ref.Get();
    if (!libero || libero->role != RolePos::L) continue;
    if (libero->posNo >= 3 && libero->posNo <= 5) {
      engine::Log::Info("{}Libero Rule 1: Liberos Can't in Front row", Side(P1side));
      // The search may return null; SUBS_IN_and_OUT then does nothing and the libero stays.
      SUBS_IN_and_OUT(P1side, AutoSubs_Find_Libero_Replacement(P1side), libero);
      return;
    }
    if (libero->posNo >= 0 && libero->posNo <= 2) return;
  }
  // A libero comes in only while the turn is with the other side.
  if (!ballEvent || ballEvent->P1Turn == P1side) return;
  SubsBoard* board = spawnCardsForSubs.Get();
  if (!board) return;
  // With no replacement recorded the first libero is used, otherwise the second. This must be read
  // before the record is changed below.
  const int liberoId =
      board->Replacement(P1side) == -1 ? board->LiberoFirst(P1side) : board->LiberoSecond(P1side);
  ActionBase* in = liberoId >= 0 ? FetchPlayerByID(P1side, liberoId) : nullptr;
  ActionBase* out = nullptr;
  for (auto& ref : Moves(P1side))
    if (ref && ref->posNo == 0) {
      out = ref.Get();
      break;
    }
  if (in && out) {
    // Remembers who went out, so that AutoSubs_Find_Libero_Replacement can bring the same player
    // back.
    board->Update_Replacement(P1side, out->ID);
    SUBS_IN_and_OUT(P1side, in, out);
  }
}

// Prefers the player a libero replaced earlier; without such a record it searches the bench by
// role. Returns null when nobody can come in.
ActionBase* Select_go::AutoSubs_Find_Libero_Replacement(bool P1side) {
  SubsBoard* board = spawnCardsForSubs.Get();
  const int recorded = board ? board->Replacement(P1side) : -1;
  if (recorded != -1) {
    ActionBase* p = FetchPlayerByID(P1side, recorded);
    if (!p) return nullptr;
    if (p->posNo >= 6) {
      // The record is used up once its player is handed out, which lets a later exchange start
      // from the first libero again.
      board->Update_Replacement(P1side, -1);
      return p;
    }
    engine::Log::Info("REPLACEMENT ERROR!! Replacement:{} is playing in the Game! Pos no:{}", PlayerName(p),
                      p->posNo);
    return nullptr;
  }
  // The role is the outer loop, so a bench M anywhere in the list comes before an R. Liberos are
  // not in the list, as one can't replace another here.
  for (RolePos role : {RolePos::M, RolePos::R, RolePos::H, RolePos::S}) {
    for (auto& ref : Moves(P1side)) {
      ActionBase* p = ref.Get();
      if (!p || p->posNo < 6 || p->role != role) continue;
      if (board && !board->CanSub(P1side, p->ID)) continue;
      engine::Log::Info("{},{} AUTO Found for replace Libero", Side(P1side), PlayerName(p));
      return p;
    }
  }
  engine::Log::Info("{}Can't find REPLACEMENT for replace Libero", Side(P1side));
  return nullptr;
}

void Select_go::SUBS_IN_and_OUT(bool P1side, ActionBase* IN, ActionBase* OUT) {
  // Callers pass search results straight in, so a missing player on either side cancels the
  // exchange before anything is changed.
  if (!IN || !OUT) return;
  ++autoExchanges;
  if (autoSubsPanel) autoSubsPanel->SetActive(true);
  if (data && data->gameData) {
    IntList& list = P1side ? data->gameData->P1_LineUps : data->gameData->P2_LineUps;
    if (!list) list.emplace();
    std::vector<int>& lineUps = *list;
    const auto at = [&](int k) -> int* {
      return k >= 0 && k < static_cast<int>(lineUps.size()) ? &lineUps[static_cast<std::size_t>(k)] : nullptr;
    };
    if (int* e = at(IN->LineUp_No)) *e = OUT->ID;
    if (int* e = at(OUT->LineUp_No)) *e = IN->ID;
  }
  IN->gameObject()->SetActive(true);
  IN->SetEnabled(true);
  // Kept because the next line overwrites it. With a libero at place 3 and a bench player at 7,
  // the two end up at 7 and 3.
  const int inFormer = IN->posNo;
  IN->posNo = OUT->posNo;
  OUT->posNo = inFormer;
  OUT->gameObject()->SetActive(false);
  OUT->SetEnabled(false);
  // The exchange is already complete here; the coroutine only shows the notices, so an inactive
  // component merely skips them.
  if (isActiveAndEnabled()) StartCoroutine(AUTO_PANEL_Display(P1side, IN, OUT));
}

// The panel's first child holds side 1's notices and the second side 2's. Either template may be
// unset, and its notice is then left out.
engine::Coroutine Select_go::AUTO_PANEL_Display(bool P1side, engine::Ref<ActionBase> IN,
                                                engine::Ref<ActionBase> OUT) {
  engine::GameObject* panel = autoSubsPanel.Get();
  engine::Transform* child = panel ? panel->transform().GetChild(P1side ? 0 : 1) : nullptr;
  if (child && IN && OUT && data) {
    const auto label = [this](const ActionBase* p) {
      // A player without a record is shown with the number 0.
      int number = 0;
      if (p->ID >= 0 && p->ID < static_cast<int>(data->PlayerData.size()) &&
          data->PlayerData[static_cast<std::size_t>(p->ID)])
        number = data->PlayerData[static_cast<std::size_t>(p->ID)]->Number;
      return PlayerName(p) + " (" + std::to_string(number) + ")";
    };
    const auto notice = [&](Prefab prefab, const ActionBase* p) {
      if (!prefab) return;
      engine::GameObject* made = prefab(child);
      if (auto* text = made ? made->GetComponentInChildren<engine::Text>(true) : nullptr)
        text->SetText(label(p));
    };
    notice(inPanelTemplate, IN.Get());
    notice(outPanelTemplate, OUT.Get());
  }
  co_await engine::Wait::NextFrame();
  co_await Destroy_AutoSubsPanel(3.0f);
}

engine::Coroutine Select_go::Destroy_AutoSubsPanel(float waittime) {
  engine::GameObject* panel = autoSubsPanel.Get();
  if (!panel || !panel->activeSelf()) co_return;
  float countdown = waittime;
  while (countdown > 0.0f) {
    co_await engine::Wait::NextFrame();
    // One unscaled fixed step per frame, whatever slow motion is doing.
    countdown -=
        engine::Time::timeScale > 0.0f ? engine::Time::fixedDeltaTime / engine::Time::timeScale : 0.02f;
  }
  // Fetched again because the panel may have been destroyed during the wait.
  panel = autoSubsPanel.Get();
  if (!panel) co_return;
  // Only the notices under the two side nodes are destroyed; the nodes themselves stay for the
  // next exchange.
  for (int c = 0; c < panel->transform().childCount() && c < 2; ++c) {
    engine::Transform* side = panel->transform().GetChild(c);
    for (engine::Transform* notice : side->children()) engine::GameObject::Destroy(notice->gameObject());
  }
  panel->SetActive(false);
}

}  // namespace game
