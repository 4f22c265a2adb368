/*
 * Slides the serving player along x in answer to touch movement while the ball's turn flag matches
 * this component's side. Start picks that side after a delay; Update then needs a ball, the right
 * turn and a found server before it passes a touch delta to Drag. The server is cached in Server,
 * and OnEnable clears it so that a new activation searches again.
 */
#include "team/Serve_Adjust_Pos.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "match/BallEvent.h"
#include "team/ActionBase.h"
#include "team/SpawnPlayer.h"

namespace game {

void Serve_Adjust_Pos::OnEnable() {
  engine::Log::Info("Serve_Adjust_Pos On");
  Server.Reset();
}

void Serve_Adjust_Pos::Start() { StartCoroutine(PickSide()); }

engine::Coroutine Serve_Adjust_Pos::PickSide() {
  co_await engine::Wait::Seconds(kSideDelay);
  const BallEvent* ball = ballEvent.Get();
  if (ball && ball->IsRewardGame) co_return;
  p1 = cam ? cam() : true;
}

ActionBase* Serve_Adjust_Pos::FindServer() {
  if (ActionBase* known = Server.Get()) return known;
  if (SpawnPlayer* spawner = SpawnPlayer::Instance) {
    for (const auto& move : spawner->Moves(p1)) {
      if (ActionBase* player = move.Get(); player && player->Selected) {
        Server = player;
        return player;
      }
    }
  }
  return nullptr;
}

void Serve_Adjust_Pos::Update() {
  const BallEvent* ball = ballEvent.Get();
  if (!ball || ball->P1Turn != p1) return;
  if (!FindServer()) return;
  float deltaX = 0.0f;
  if (movedTouch && movedTouch(deltaX)) Drag(deltaX);
}

void Serve_Adjust_Pos::Drag(float touchDeltaX) {
  ActionBase* server = FindServer();
  if (!server) return;
  engine::Transform* t = server->transform();
  // At the default speed of 0.05, a 100 pixel swipe shifts x by 5.
  glm::vec3 p = t->position();
  // Side 2's view is turned half a turn: a swipe to the right is toward -x.
  p.x = std::clamp(p.x + touchDeltaX * speed * (p1 ? 1.0f : -1.0f), -kMaxX, kMaxX);
  t->SetPosition(p);
}

}  // namespace game
