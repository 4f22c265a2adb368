// Player component: the point celebration and the time-out huddle.
#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "team/ActionBase.h"
#include "team/ActionBaseInline.h"

namespace game {

void ActionBase::Celebrate() { StartCoroutine(Gathering(true)); }

void ActionBase::TimeoutNow() { StartCoroutine(Gathering(false)); }

void ActionBase::CelebrateJump(bool p1) { IsCelebrate_Jump = p1 == P1_Side; }

void ActionBase::Celebration_Jumping() {
  // A hop: one step's worth of a strong upward push, then the fall.
  if (IsCelebrate_Jump && Position().y <= 3.2f && verticalSpeed_ <= 0.0f)
    verticalSpeed_ += 800.0f * engine::Time::fixedDeltaTime;
}

engine::Coroutine ActionBase::Gathering(bool celebration) {
  const glm::vec3 meet = celebration ? glm::vec3(0.0f, kStandY, P1_Side ? -45.0f : 45.0f)
                                     : glm::vec3(-65.0f, kStandY, P1_Side ? -55.0f : 55.0f);
  const glm::vec3 direction = meet - Position();
  float turnTime = 0.0f;
  if (celebration) {
    turnTime = engine::Random::Range(0.8f, 1.2f);
    co_await engine::Wait::While([this] { return IsDiving || Selected; });
  }
  ActionDisable();
  lookAtBall = false;
  if (celebration && GetParam(hashCelebratePara) == 0)
    SetParam(hashCelebratePara, engine::Random::Range(4, 11));

  float turned = 0.0f;
  while (turned < turnTime) {
    Lookforward(direction);
    co_await engine::Wait::NextFrame();
    turned += engine::Time::deltaTime;
  }
  SetParam(hashCelebratePara, 0);
  IsCelebrating = true;

  while (IsCelebrating && glm::distance(Position(), meet) > 5.0f) {
    ShowPower(false);
    Selected = true;
    const float dt = engine::Time::deltaTime;
    StepToward(meet, 20.0f * dt);
    Lookforward(meet - Position());
    // Level the body: keep the heading, lose any tilt. The heading is the
    // yaw the turn just read, most often, for the same rotation.
    const glm::quat upright = glm::angleAxis(FacingYaw(), glm::vec3(0.0f, 1.0f, 0.0f));
    transform()->SetRotation(glm::slerp(transform()->rotation(), upright, std::min(dt, 1.0f)));
    co_await engine::Wait::NextFrame();
  }
  if (celebration && GetParam(hashCelebratePara) == 0)
    SetParam(hashCelebratePara, engine::Random::Range(1, 3));

  while (IsCelebrating) {
    Selected = false;
    Celebration_Jumping();
    co_await engine::Wait::NextFrame();
  }
  ShowPower(true);
}

}  // namespace game
