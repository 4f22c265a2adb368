// Player component: the pass (run in under the ball), the dive and the
// reflex pass after an unplanned contact.
#include <cmath>
#include <limits>

#include "data/DataEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "match/BallEvent.h"
#include "team/ActionBase.h"
#include "team/ActionBaseInline.h"

namespace game {

void ActionBase::Bumping(glm::vec3 destination) {
  if (!Selected) return;
  LifeBar_loss(bumpPower);
  StartCoroutine(MoveToBump(destination));
}

engine::Coroutine ActionBase::MoveToBump(glm::vec3 destination) {
  // Taken before the reaction delay, so it measures the flight from the moment the pass was
  // ordered. Both the fast ball test and the time limit of the loop use it.
  const float comingTime = RemainingFlight();
  float tRemain = 3.0f;
  bool done = false;
  bool dive = false;
  bool attempt = false;
  // Clears an earlier contact, which would otherwise count as this pass and trigger the reaction
  // pose at once.
  ballTouching = false;
  CurrentHash = hashDiggingPara;
  BodyColOn(false);
  destination.y = kStandY;
  // Fixed for the whole run, after Bumping has charged the life bar. A bump power of 80 at full
  // weakness 1.0 gives 48.
  const float runSpeed = weakness * static_cast<float>(bumpPower) * 0.6f;

  // This role gets a good save and no delay. A computer player waits first and can fail only when
  // the flight was 1 second or less; for other players goodSave is left alone.
  if (role == RolePos::L) {
    if (ballEvent) ballEvent->goodSave = true;
  } else if (IsComputerSide()) {
    co_await engine::Wait::Seconds(ReactionDelay(0.5f, 0.0f));
    // A fast ball sometimes beats a computer receiver.
    const int coin = engine::Random::Range(0, 2);
    if (ballEvent) ballEvent->goodSave = !(coin == 0 && comingTime <= 1.0f);
  }

  float elapsed = 0.0f;
  while (!done && !IsDiving && BallInPlay()) {
    lookAtBall = true;
    BodyFacingtoBall();
    elapsed += engine::Time::deltaTime;
    if (elapsed > comingTime + 0.75f) done = true;
    const float distance = glm::distance(Position(), destination);
    targetDistance = distance;
    if (BallProgress() > 0.2f) tRemain = RemainingFlight();

    // Distance and time choose the ending. At 20 units with 0.1 seconds left the dive is lost; at
    // 12.8 with 0.5 left it is a real dive; closer in, the player keeps running in the dig pose
    // until 0.15 seconds remain.
    if (distance > 13.0f) {
      MoveToPos(destination, runSpeed);
      if (tRemain < 0.2f) done = dive = attempt = true;  // too late: a lost dive
    } else if (distance > 12.5f && tRemain < 0.7f) {
      done = dive = true;
    } else {
      SetParam(hashDiggingPara, 1);
      MoveToPos(destination, runSpeed);
      if (tRemain < 0.15f) done = true;
    }
    if (dive) {
      // The reset comes first because it clears Selected and IsDiving, which MoveToDive sets. The
      // stop must precede the start, or it would end the new dive too.
      ActionDisable();
      StopAllCoroutines();
      StartCoroutine(MoveToDive(destination, attempt));
      co_return;
    }
    co_await engine::Wait::NextFrame();
  }

  // The reaction pose is picked by how fast the ball came.
  const float flight = ballEvent ? ballEvent->duration : 0.0f;
  int pose = 0;
  if (flight < 0.65f)
    pose = engine::Random::Range(3, 6);
  else if (flight < 1.25f)
    pose = engine::Random::Range(3, 5);
  else
    pose = engine::Random::Range(2, 4);
  float waited = 0.0f;
  while (waited < 0.75f && BallInPlay()) {
    if (ballTouching) {
      SetParam(hashDiggingPara, pose);
      // Held for a frame, so the animator sees the reaction before it ends.
      co_await engine::Wait::NextFrame();
      break;
    }
    co_await engine::Wait::NextFrame();
    waited += engine::Time::deltaTime;
  }

  SetParam(hashDiggingPara, 0);
  co_await engine::Wait::Seconds(2.0f);
  ActionDisable();
}

void ActionBase::DiveTOError(glm::vec3 destination) { StartCoroutine(MoveToDive(destination, true)); }

// The dive mode is the index of the close target nearest to the destination. Index 0, the body, is
// left out, a tie keeps the lower index, and 1 is the answer when no target can be used.
int ActionBase::FindDiveMode(const glm::vec3& destination) const {
  int best = 0;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (std::size_t i = 1; i < CloseTargets.size(); ++i) {
    if (i == 5 || !CloseTargets[i]) continue;  // 5 is the lost dive, never chosen
    const float d = glm::distance(CloseTargets[i]->transform().position(), destination);
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  if (best > 0)
    engine::Log::Info("{}, Close Target:{}", PlayerName(),
                      CloseTargets[static_cast<std::size_t>(best)]->name());
  return best > 0 ? best : 1;
}

void ActionBase::DiveLookATTarget(int mode, const glm::vec3& destination) {
  const glm::vec3 p = Position();
  glm::vec3 target = destination;
  // Sideways dives turn the body so the ball comes on the chosen side.
  if (mode == 3) {
    engine::Log::Info("{}, looking At: Right Target", PlayerName());
    // A quarter turn about the player: from the origin with the ball at x = 10, mode 3 faces +z
    // and mode 2 faces -z.
    target = glm::vec3(p.x + (p.z - destination.z), destination.y, p.z + (destination.x - p.x));
  } else if (mode == 2) {
    engine::Log::Info("{}, looking At: Left Target", PlayerName());
    target = glm::vec3(p.x + (destination.z - p.z), destination.y, p.z + (p.x - destination.x));
  }
  FaceDirection(target - p);
}

engine::Coroutine ActionBase::MoveToDive(glm::vec3 destination, bool attempt) {
  Selected = true;
  IsDiving = true;
  int mode = attempt ? 5 : FindDiveMode(destination);
  const glm::vec3 from = Position();
  const float dist = glm::distance(from, destination);
  // A lost dive ignores the close targets: beyond 12 units it uses mode 1, otherwise 5.
  if (attempt) {
    mode = dist > 12.0f ? 1 : 5;
    if (dist > 10.0f)
      engine::Log::Info("Lost Dive: Long");
    else
      engine::Log::Info("Lost Dive: Short, distance: {}", dist);
  }
  glm::vec3 divePoint = destination;
  // The body stops 15 short of the ball, so from 20 away it slides 5. Mode 4 and lost dives head
  // for the destination itself, and the distance check avoids a division by zero.
  if (mode != 4 && !attempt && dist > 1e-4f) divePoint = destination - (destination - from) / dist * 15.0f;

  StartCoroutine(DiveColOn(mode));
  if (rb) rb->SetMass(200.0f);
  DiveLookATTarget(mode, destination);
  SetParam(hashSlidingDigPara, mode);

  float t = 0.0f;
  while (t < 1.3f) {
    const float dt = engine::Time::deltaTime;
    // One second at 12 and 0.3 at 5 carry the body about 13.5 units at most.
    StepToward(divePoint, (t < 1.0f ? 12.0f : 5.0f) * dt);
    t += dt;
    co_await engine::Wait::NextFrame();
  }
  SetParam(hashSlidingDigPara, 0);
  co_await engine::Wait::Seconds(1.2f);
  if (rb) rb->SetMass(5.0f);
  // Selected and IsDiving hold until here, about 2.5 seconds in all, and Gathering waits on both
  // before a celebration.
  ActionDisable();
}

engine::Coroutine ActionBase::AutoBump() {
  SetParam(hashAutoBumpPara, 1);
  co_await engine::Wait::Seconds(0.2f);
  SetParam(hashAutoBumpPara, 0);
}

}  // namespace game
