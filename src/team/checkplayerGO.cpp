/*
 * Fills the overlay's texts from the spawned teams and the ball's state. Start launches a
 * coroutine that copies the player lists once both sides have spawned, and until then a side shows
 * no acting player. Each fixed step then looks up the side's selected player and rewrites the
 * texts only on a change. The positions text follows the rally start event instead, and only while
 * CheckPos is set.
 */
#include "team/checkplayerGO.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "match/BallEvent.h"
#include "team/ActionBase.h"
#include "team/SpawnPlayer.h"
#include "team/rotation_position.h"

namespace game {

namespace {

#if defined(__ANDROID__) || defined(QUENZA_PHONE)
constexpr bool kPhone = true;
#else
constexpr bool kPhone = false;
#endif

// A text that is not assigned is skipped, so the overlay works with only some of its texts.
void Show(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

}  // namespace

void checkplayerGO::OnEnable() {
  // Returning here means that a phone build never subscribes.
  if (kPhone) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  gameStartSub_ = BallEvent::GameStartEvent.Subscribe([this] { PLayer_LineUPs_UpdatedList(); });
}

// The handler captures this, so the subscription must end before the component goes away.
void checkplayerGO::OnDisable() { gameStartSub_.Reset(); }

void checkplayerGO::Start() { StartCoroutine(TakeLists()); }

engine::Coroutine checkplayerGO::TakeLists() {
  co_await engine::Wait::Seconds(kTakeListsDelay);
  // The teams may still be spawning: wait for side 1, then side 2.
  while (!SpawnPlayer::Instance || SpawnPlayer::Instance->P1.empty()) co_await engine::Wait::NextFrame();
  // This is a one-time copy: changes to the spawner's lists after it do not reach the overlay.
  P1 = SpawnPlayer::Instance->P1;
  P1Move = SpawnPlayer::Instance->P1Move;
  engine::Log::Info("P1 Length:{}", P1.size());
  while (!SpawnPlayer::Instance || SpawnPlayer::Instance->P2.empty()) co_await engine::Wait::NextFrame();
  P2 = SpawnPlayer::Instance->P2;
  P2Move = SpawnPlayer::Instance->P2Move;
  engine::Log::Info("P2 Length:{}", P2.size());
}

// The first selected player in list order wins, and references that no longer resolve are passed
// over.
const ActionBase* checkplayerGO::GoPlayer(bool p1) const {
  for (const auto& move : p1 ? P1Move : P2Move)
    if (const ActionBase* player = move.Get(); player && player->Selected) return player;
  return nullptr;
}

std::string checkplayerGO::GoLine(bool p1) const {
  const ActionBase* player = GoPlayer(p1);
  return player ? player->name() + " goset" : "NULL";
}

void checkplayerGO::FixedUpdate() {
  const BallEvent* ball = ballEvent.Get();
  for (int side = 0; side < 2; ++side) {
    const bool p1 = side == 0;
    const ActionBase* go = GoPlayer(p1);
    const int state = ball ? static_cast<int>(p1 ? ball->P1State : ball->P2State) : 0;
    // The stored pointer is only compared, never followed, so it may outlive its player.
    if (shownOnce_ && go == shownGo_[side] && state == shownState_[side]) continue;
    shownGo_[side] = go;
    shownState_[side] = state;
    Show(p1 ? P1_GoText : P2_GoText, GoLine(p1));
    Show(p1 ? P1_StateText : P2_StateText,
         std::string(p1 ? "P1:" : "P2:") + ActionStateName(static_cast<ActionState>(state)));
  }
  // Set after both sides have run, so the first pass writes the texts of side 2 as well.
  shownOnce_ = true;
}

std::string checkplayerGO::PositionsReport() const {
  std::string out;
  if (const rotation_position* positions = rotation_position::Instance) {
    out += "P1 Rotation " + std::to_string(positions->P1_rotationTime) + "\n";
    out += "P2 Rotation " + std::to_string(positions->P2_rotationTime) + "\n";
  }
  for (const auto* list : {&P1Move, &P2Move})
    for (const auto& move : *list)
      if (const ActionBase* player = move.Get())
        out += player->name() + " pos: " + std::to_string(player->posNo) + "\n";
  return out;
}

void checkplayerGO::PLayer_LineUPs_UpdatedList() {
  if (!CheckPos) return;
  Show(PosText, PositionsReport());
}

}  // namespace game
