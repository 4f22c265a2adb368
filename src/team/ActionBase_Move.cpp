// Player component: standing place, net following, facing, head and hands,
// contact colliders and the reset of every action.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "match/BallEvent.h"
#include "match/Motion.h"
#include "team/ActionBase.h"
#include "team/ActionBaseInline.h"
#include "team/Yaw.h"

namespace game {

namespace {

glm::quat YawRotation(float yaw) { return glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)); }

// Bit for bit: the same inputs give the same answer, where == would take
// -0 for 0.
template <typename T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

void ActionBase::MoveToPos(const glm::vec3& endpos, float speed) {
  endPos = endpos;
  Speed = speed;
  MoveNow = true;
}

void ActionBase::StepToward(const glm::vec3& target, float maxStep) { Step(target, maxStep); }

// The step and the walk home, inline where every player's step asks for them.
[[gnu::always_inline]] inline void ActionBase::Step(const glm::vec3& target, float maxStep) {
  const glm::vec3 p = Position();
  const glm::vec3 d = target - p;
  const float len = glm::length(d);
  // Standing on the spot already: leave the transform (and its colliders) untouched.
  if (len < 1e-6f) return;
  if (len <= maxStep) {
    SetPosition(target);
  } else if (maxStep > 0.0f) {
    SetPosition(p + d * (maxStep / len));
  }
}

float ActionBase::ShiftMove_Defend_Pos(const glm::vec3& defendPos) const {
  const glm::vec3 aim = EndPoint();
  if (glm::distance(aim, defendPos) < 10.0f) return defendPos.x > aim.x ? 7.0f : -7.0f;
  return 0.0f;
}

void ActionBase::BackToPos(glm::vec3 initPos) { GoBack(initPos); }

[[gnu::always_inline]] inline void ActionBase::GoBack(glm::vec3 initPos) {
  // While the side receives, a player standing on the ball's line steps aside.
  if (OwnState() == ActionState::bump) {
    initPos.x += ShiftMove_Defend_Pos(initPos);
    ShowPower(false);
  } else {
    ShowPower(true);
  }
  Step(initPos, NormalSpeed * engine::Time::deltaTime * weakness);
}

void ActionBase::Move_DefendPos(ActionState state, float netFront) {
  SetGravity(true);
  lookAtBall = true;
  if (!(IsFrontRow() && state == ActionState::defend && BallInPlay())) {
    if (BallInPlay()) GoBack(CurrentPos);
    return;
  }
  const float ballX = BallPosition().x;
  const float bx = std::clamp(ballX, -kNetFollowClampX, kNetFollowClampX);
  const bool threeBlockers = ballEvent && (P1_Side ? ballEvent->P1_Is3_Blockers : ballEvent->P2_Is3_Blockers);
  float x = bx;
  if (threeBlockers) {
    if (posNo == 5)
      x = bx + 10.0f;
    else if (posNo == 3)
      x = bx - 10.0f;
  } else {
    // A wing player stays home while the ball is on the other wing.
    if ((CurrentPos.x > 2.0f && ballX < 0.0f) || (CurrentPos.x < -2.0f && ballX >= 0.0f)) {
      GoBack(CurrentPos);
      return;
    }
    if (CurrentPos.x < -2.0f)
      x = bx - 7.0f;
    else if (CurrentPos.x > 2.0f)
      x = bx + 7.0f;
  }
  StepToward(glm::vec3(x, CurrentPos.y, netFront), NormalSpeed * engine::Time::deltaTime * weakness);
}

float ActionBase::FacingYaw() {
  const glm::quat q = transform()->rotation();
  if (!SameBits(q, yawFor_)) {
    yawFor_ = q;
    facingYaw_ = YawOf(q * glm::vec3(0.0f, 0.0f, 1.0f));
  }
  return facingYaw_;
}

float ActionBase::DirectionYaw(const glm::vec3& dir) {
  if (!dirYawKnown_ || !SameBits(dir, yawDir_)) {
    dirYawKnown_ = true;
    yawDir_ = dir;
    dirYaw_ = YawOf(dir);
  }
  return dirYaw_;
}

void ActionBase::FaceDirection(const glm::vec3& dir) { Face(dir); }

// Inline where the ball is faced step after step.
[[gnu::always_inline]] inline void ActionBase::Face(const glm::vec3& dir) {
  if (dir.x * dir.x + dir.z * dir.z < 1e-10f) return;
  const float yaw = DirectionYaw(dir);
  // Still as this set it, the body faces the yaw set to well under a
  // microradian (kFacingError, with the rounding of the differences), so a
  // yaw clearly within the 1e-5 the test below allows, or clearly beyond it,
  // needs no closer look: the answer is the same.
  if (SameBits(transform()->rotation(), setFor_)) {
    const float fromSet = std::abs(WrapAngle(yaw - yawSet_));
    if (fromSet < kSurelyFacing) return;
    if (fromSet >= kSurelyTurning) {
      SetYaw(yaw);
      return;
    }
  }
  if (std::abs(WrapAngle(yaw - FacingYaw())) < 1e-5f) return;
  SetYaw(yaw);
}

void ActionBase::SetYaw(float yaw) {
  transform()->SetRotation(YawRotation(yaw));
  yawSet_ = yaw;
  setFor_ = transform()->rotation();
}

void ActionBase::TurnToward(const glm::vec3& dir, float maxRadians) {
  if (dir.x * dir.x + dir.z * dir.z < 1e-10f) return;
  // The same direction again, unturned since: facing it still.
  if (SameBits(dir, facedDir_) && SameBits(transform()->rotation(), facedFor_)) return;
  const float current = FacingYaw();
  const float delta = WrapAngle(DirectionYaw(dir) - current);
  if (std::abs(delta) < 1e-5f) {
    facedDir_ = dir;
    facedFor_ = yawFor_;
    return;
  }
  const float step = std::clamp(delta, -maxRadians, maxRadians);
  transform()->SetRotation(YawRotation(current + step));
}

void ActionBase::BodyFacingtoBall() { Face(BallPosition() - Position()); }

void ActionBase::LookTurn(const glm::vec3& dir) { TurnToward(dir, kLookTurnRate * engine::Time::deltaTime); }

// ---------------------------------------------------------------------------
// Contact colliders

void ActionBase::BlockhandOn(int currentHash) {
  if (blockhandCol) {
    glm::vec3 center(0.0f, 14.0f, -2.0f);
    glm::vec3 size(5.0f, 10.0f, 4.0f);
    if (currentHash == hashBlockingPara) {
      center = glm::vec3(0.0f, 14.0f, -1.3f);
      size = glm::vec3(4.5f, 12.0f, 1.0f);
    } else if (currentHash == hashTossingPara) {
      center = glm::vec3(0.0f, 13.0f, -1.0f);
      size = glm::vec3(5.0f, EndPoint().y > 28.0f ? 9.0f : 6.0f, 4.0f);
    }
    if (blockhandCol->center() != center) blockhandCol->SetCenter(center);
    if (blockhandCol->size() != size) blockhandCol->SetSize(size);
    blockhandCol->SetEnabled(true);
  }
  ShowPower(false);
  for (auto& target : CloseTargets)
    if (target) target->SetActive(false);
}

void ActionBase::BodyColOn(bool tall) {
  for (auto& target : CloseTargets)
    if (target) target->SetActive(false);
  if (blockhandCol) blockhandCol->SetEnabled(false);
  if (!CloseTargets.empty() && CloseTargets[0]) {
    // Flat, the body only meets a ball coming down at waist height.
    const glm::vec3 scale(1.0f, tall ? 1.0f : 0.0f, 1.0f);
    auto& body = CloseTargets[0]->transform();
    if (body.localScale() != scale) body.SetLocalScale(scale);
    CloseTargets[0]->SetActive(true);
  }
  if (shadow) shadow->SetActive(true);
}

void ActionBase::BodyOnlyOn() {
  if (!CloseTargets.empty() && CloseTargets[0]) CloseTargets[0]->SetActive(true);
}

engine::Coroutine ActionBase::DiveColOn(int currenthash) {
  co_await engine::Wait::Seconds(0.2f);
  const int k = currenthash == 4 ? 1 : currenthash;
  for (std::size_t i = 0; i < CloseTargets.size(); ++i) {
    if (!CloseTargets[i]) continue;
    const bool on = static_cast<int>(i) == k || (k == 5 && i == 0);
    CloseTargets[i]->SetActive(on);
  }
  if (blockhandCol) blockhandCol->SetEnabled(false);
  ShowPower(false);
  if (shadow) shadow->SetActive(false);
}

void ActionBase::ActionDisable() {
  for (int hash :
       {hashCelebratePara, hashServingPara, hashSlidingDigPara, hashAutoBumpPara, hashJumpAttackPara,
        hashTossingPara, hashDiggingPara, hashBlockingPara, hashSetterAttackPara, hashFakeAttackPara,
        hashJumpLandingPara, hashNationalAnthemPara, hashIdlefrontPara, hashIdletiredPara})
    SetParam(hash, 0);
  ShowPower(true);
  IsQuickSpike = false;
  lookAtBall = false;
  IsDiving = false;
  Isblocking = false;
  ballTouching = false;
  Selected = false;
  MoveNow = false;
  BodyColOn(false);
  SetGravity(true);
}

// ---------------------------------------------------------------------------
// Walking animation, falling and the safety net

void ActionBase::WalkStep(const engine::Transform& body, unsigned version) {
  const glm::vec3 now = body.position();
  walkBody_ = &body;
  walkVersion_ = version;
  walkPos_ = now;
  speedvelocity = now - lastPos;
  float side = 0.0f;
  float forward = 0.0f;
  const bool moving = glm::dot(speedvelocity, speedvelocity) >= 1e-10f;
  if (moving) MovingDistance = 2.0f * glm::length(speedvelocity);
  // The walking floats feed the pose alone: a body nobody poses skips them.
  if (animator && animator->posed()) {
    if (moving) {
      const glm::vec3 local = transform()->InverseTransformDirection(speedvelocity);
      side = local.x * MovingDistance;
      forward = local.z * MovingDistance;
    }
    const float dt = engine::Time::fixedDeltaTime;
    animator->SetFloat(hashHonizontalPara, side, speedDampTime, dt);
    animator->SetFloat(hashVerticalPara, forward, speedDampTime, dt);
  }
  lastPos = now;
}

void ActionBase::Fall(float dt) {
  glm::vec3 p = Position();
  verticalSpeed_ -= Motion::kGravity * dt;
  p.y += verticalSpeed_ * dt;
  // The floor under a standing body.
  if (p.y <= kStandY) {
    p.y = kStandY;
    verticalSpeed_ = 0.0f;
  }
  SetPosition(p);
}

void ActionBase::PutBackOnCourt(const glm::vec3& p) {
  engine::Log::Warn("DEBUGING: {}: OVER THE HEIGHT, Pos: ({}, {}, {})", PlayerName(), p.x, p.y, p.z);
  // The body is kinematic throughout; only the fall it carries is dropped.
  verticalSpeed_ = 0.0f;
  ActionDisable();
  const glm::vec3 back(std::clamp(p.x, -100.0f, 100.0f), std::clamp(p.y, 0.0f, 20.0f),
                       std::clamp(p.z, -160.0f, 160.0f));
  SetPosition(back);
  engine::Log::Warn("DEBUGING: {}: Back to new Pos: ({}, {}, {})", PlayerName(), back.x, back.y, back.z);
}

// ---------------------------------------------------------------------------
// Head and hands

float ActionBase::ReachFadeRate() const {
  if (CurrentHash == hashServingPara || CurrentHash == hashJumpAttackPara ||
      CurrentHash == hashSetterAttackPara)
    return 5.0f;
  if (CurrentHash == hashTossingPara || CurrentHash == hashBlockingPara) return 2.0f;
  return 10.0f;
}

void ActionBase::OnAnimatorIK(int /*layer*/) {
  if (!animator) return;
  engine::Animator& a = *animator;
  const float dt = engine::Time::deltaTime;
  if (!a.posed()) {
    // No pose reads the goals (a headless run): only the reach fades.
    if (IK_control > 0.0f && !BallGrounded()) IK_control -= ReachFadeRate() * dt;
    return;
  }
  PoseGoals(a, dt);
}

void ActionBase::PoseGoals(engine::Animator& a, float dt) {
  a.SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, 0.0f);
  a.SetIKPositionWeight(engine::AvatarIKGoal::RightHand, 0.0f);
  const glm::vec3 ballAt = BallPosition();
  if (lookAtBall && ballpos) {
    a.SetLookAtWeight(0.7f);
    a.SetLookAtPosition(ballAt);
  } else {
    a.SetLookAtWeight(0.0f);
  }
  if (BallGrounded()) return;

  if (IsFrontRow() && !Selected && Life() > Lifetired && std::abs(Position().z) <= 12.0f) {
    if (L_handUpPos) {
      a.SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, 1.0f);
      a.SetIKPosition(engine::AvatarIKGoal::LeftHand, L_handUpPos->transform().position());
    }
    if (R_handUpPos) {
      a.SetIKPositionWeight(engine::AvatarIKGoal::RightHand, 1.0f);
      a.SetIKPosition(engine::AvatarIKGoal::RightHand, R_handUpPos->transform().position());
    }
  }

  if (IK_control <= 0.0f) return;
  const auto tossHand = IsLeftHand ? engine::AvatarIKGoal::RightHand : engine::AvatarIKGoal::LeftHand;
  const auto hitHand = IsLeftHand ? engine::AvatarIKGoal::LeftHand : engine::AvatarIKGoal::RightHand;
  auto reach = [&](engine::AvatarIKGoal hand) {
    a.SetIKPositionWeight(hand, IK_control);
    a.SetIKPosition(hand, ballAt);
  };
  if (CurrentHash == hashServingPara) {
    reach(tossHand);
  } else if (CurrentHash == hashJumpAttackPara || CurrentHash == hashSetterAttackPara) {
    reach(hitHand);
  } else if (CurrentHash == hashTossingPara || CurrentHash == hashBlockingPara) {
    reach(tossHand);
    reach(hitHand);
  }
  IK_control -= ReachFadeRate() * dt;
}

}  // namespace game
