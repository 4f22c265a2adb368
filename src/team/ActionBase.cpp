// Player component: lifecycle, event subscriptions, the physics step and the
// ball contact.
#include "team/ActionBase.h"

#include <algorithm>
#include <cmath>

#include "data/DataList.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "match/BallEvent.h"
#include "match/GameTags.h"
#include "services/SoundMger.h"
#include "team/ActionBaseInline.h"
#include "team/PlayerTemplate.h"

namespace game {

using engine::Animator;

// Each hash is taken over the exact text, so the odd spellings are part of the key. Changing a
// letter here would address a different parameter.
ActionBase::ActionBase()
    : hashHonizontalPara(Animator::StringToHash("honizontal")),
      hashVerticalPara(Animator::StringToHash("vertical")),
      hashServingPara(Animator::StringToHash("serving")),
      hashDiggingPara(Animator::StringToHash("digging")),
      hashAutoBumpPara(Animator::StringToHash("AutoBump")),
      hashSlidingDigPara(Animator::StringToHash("SlidingDig")),
      hashJumpAttackPara(Animator::StringToHash("JumpAttack")),
      hashFakeAttackPara(Animator::StringToHash("FakeAttack")),
      hashTossingPara(Animator::StringToHash("tossing")),
      hashJumpLandingPara(Animator::StringToHash("JumpLanding")),
      hashBlockingPara(Animator::StringToHash("blocking")),
      hashCelebratePara(Animator::StringToHash("celebrate")),
      hashLeftHandPara(Animator::StringToHash("leftHand")),
      hashIdlefrontPara(Animator::StringToHash("idlefront")),
      hashIdletiredPara(Animator::StringToHash("idletired")),
      hashSetterAttackPara(Animator::StringToHash("SetterAttack")),
      hashNationalAnthemPara(Animator::StringToHash("NationalAnthem")) {}

// ---------------------------------------------------------------------------
// Lifecycle

void ActionBase::Awake() {
  ShowPower(false);
  dataList = DataList::Instance;
  soundManager = SoundMger::Ins;
  // The low graphics setting has no shadows at all.
  if (dataList && dataList->gameData && dataList->gameData->graphic_detail == 0 && shadow) {
    engine::GameObject::Destroy(shadow.Get());
    // Emptying the reference makes LateUpdate skip the shadow that was just destroyed.
    shadow.Reset();
  }
}

// Fills only the references still empty, so those set beforehand win. The order matters: the
// ball's body gives its object, and that object gives the event source Subscribe needs at the end.
void ActionBase::OnEnable() {
  if (!ball) {
    const auto balls = engine::GameObject::FindGameObjectsWithTag(Tags::kBall);
    if (!balls.empty()) ball = balls.front()->GetComponent<engine::Rigidbody>();
  }
  if (!ballpos && ball) ballpos = ball->gameObject();
  if (!ballEvent && ballpos) ballEvent = ballpos->GetComponent<BallEvent>();
  if (!animator) animator = GetComponent<Animator>();
  if (!animator) animator = gameObject()->GetComponentInChildren<Animator>(true);
  if (!L_handUpPos) {
    if (auto* t = transform()->Find(PlayerParts::kLeftHandUp)) L_handUpPos = t->gameObject();
  }
  if (!R_handUpPos) {
    if (auto* t = transform()->Find(PlayerParts::kRightHandUp)) R_handUpPos = t->gameObject();
  }
  if (!rb) rb = GetComponent<engine::Rigidbody>();

  // The ball tells the two sides' players apart by their colliders' tags.
  const char* sideTag = Tags::Side(P1_Side);
  if (blockhandCol) blockhandCol->gameObject()->SetTag(sideTag);
  for (auto& target : CloseTargets)
    if (target) target->SetTag(sideTag);

  ActionDisable();
  // Starts the walk measurement from the present place. Otherwise the first step after enabling
  // would count the distance from an old position as walking.
  lastPos = bodyPos ? bodyPos->transform().position() : Position();
  Subscribe();
}

void ActionBase::Start() {
  InitPower();
  // An ID outside the list, or an empty entry, leaves IsLeftHand as it was set on the component.
  if (dataList && ID >= 0 && ID < static_cast<int>(dataList->PlayerData.size()) &&
      dataList->PlayerData[static_cast<std::size_t>(ID)]) {
    IsLeftHand = dataList->PlayerData[static_cast<std::size_t>(ID)]->leftHand;
  }
  if (animator) animator->SetBool(hashLeftHandPara, IsLeftHand);
}

void ActionBase::OnDisable() {
  StopAllCoroutines();
  ActionDisable();
  ShowPower(false);
  // The flag starts out true, so clearing it here keeps a player enabled again from going back
  // into the line-up.
  IsLiningUp = false;
  Unsubscribe();
}

void ActionBase::Subscribe() {
  // Dropping the old subscriptions first keeps a repeated call from running each handler twice.
  Unsubscribe();
  // This event belongs to the class, not to one ball, so it is joined even when no ball event was
  // found. The others need the instance.
  gameStartSub_ = BallEvent::GameStartEvent.Subscribe([this] { MoveTo_ServeStartPos(); });
  if (!ballEvent) return;
  startServeSub_ = ballEvent->StartServeEvent.Subscribe([this](bool p1, int type) { StartServe(p1, type); });
  attackSub_ = ballEvent->AttackEvent.Subscribe([this](bool p1) { FakeAttack(p1); });
  // The side is read once, here. If P1_Side changes later, the player keeps celebrating the old
  // side's points until Subscribe runs again.
  auto& scoreEvent = P1_Side ? ballEvent->P1GetScoreEvent : ballEvent->P2GetScoreEvent;
  scoreSub_ = scoreEvent.Subscribe([this] { Celebrate(); });
  winSub_ = ballEvent->WinEvent.Subscribe([this](bool p1) { CelebrateJump(p1); });
}

void ActionBase::Unsubscribe() {
  startServeSub_.Reset();
  attackSub_.Reset();
  scoreSub_.Reset();
  winSub_.Reset();
  gameStartSub_.Reset();
}

// ---------------------------------------------------------------------------
// Per step and per frame

void ActionBase::FixedUpdate() {
  const float dt = engine::Time::deltaTime;
  CalSpeedVelocity();
  // Cleared first, so the early returns below leave no tired stance showing. Only the tired branch
  // sets it again.
  SetParam(hashIdletiredPara, 0);
  if (dampTime > 0.0f) dampTime -= dt;

  if (IsLiningUp) {
    lookAtBall = false;
    // Draws a pose only while none is set, so the choice holds from step to step instead of
    // flickering.
    if (GetParam(hashNationalAnthemPara) == 0) SetParam(hashNationalAnthemPara, engine::Random::Range(1, 3));
    ShowPower(false);
  }
  if (HoldingBall && ballpos && L_Hand) ballpos->transform().SetPosition(L_Hand->transform().position());
  FallStep(dt);

  const bool rewardGame = ballEvent && ballEvent->IsRewardGame;
  // Carrying the ball and falling, above, still run in these states. Only the tired stance, the
  // walk to the defending place and the turning are skipped; a selected player is moved by Update.
  if (IsCelebrating || IsLiningUp || rewardGame || IsDiving || Selected) return;

  // Tired stance: only a player standing still shows it, and only after a second.
  const float life = LifeLeft();
  // With the default Lifetired of 50, a life of 47 watches the ball but gets level 0. A life of 20
  // gets level 2, shown once TimeToWeak passes one second. Walking starts the count again.
  if (life < Lifetired && MovingDistance < 0.001f) {
    lookAtBall = true;
    int level = 0;
    if (life < 15.0f)
      level = 3;
    else if (life < 30.0f)
      level = 2;
    else if (life < 45.0f)
      level = 1;
    if (level == 0) {
      TimeToWeak = 0.0f;
    } else {
      TimeToWeak += dt;
    }
    SetParam(hashIdletiredPara, TimeToWeak > 1.0f ? level : 0);
  } else {
    TimeToWeak = 0.0f;
  }

  if (BallGrounded()) return;
  // Side one stands on negative z, so its front limit is -4.5 and it looks toward positive z; side
  // two mirrors both.
  Move_DefendPos(OwnState(), P1_Side ? -kFrontRowNetZ : kFrontRowNetZ);
  const ActionState state = OwnState();
  if (state == ActionState::toss || state == ActionState::bump)
    BodyFacingtoBall();
  else
    Lookforward(glm::vec3(0.0f, 0.0f, P1_Side ? 1.0f : -1.0f));
}

void ActionBase::Update() {
  // Speed times frame time caps the step: at speed 35 and a frame of 0.02 s, the body moves at
  // most 0.7 units.
  if (Selected && MoveNow) StepToward(endPos, Speed * engine::Time::deltaTime);
}

void ActionBase::LateUpdate() {
  Debug_Jump();
  if (shadow) KeepShadowOnFloor();
}

void ActionBase::KeepShadowOnFloor() {
  auto& t = shadow->transform();
  glm::vec3 local = t.localPosition();
  // Cancels the body's height: at y 10 the local offset is -10, which puts the shadow at world
  // height 0. This relies on the shadow hanging directly under an unscaled, upright body.
  local.y = -Position().y;
  t.SetLocalPosition(local);
}

// ---------------------------------------------------------------------------
// Contact

void ActionBase::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag(Tags::kBall)) return;
  IK_control = 1.0f;
  if (Selected) ballTouching = true;
  if (!ballEvent) return;
  BallEvent& be = *ballEvent;
  // The block flags are the block's own business (BlockContact); a contact that
  // is no block leaves them to the touch rules.
  (P1_Side ? be.P1_lastTouch_Num : be.P2_lastTouch_Num) = LineUp_No;

  const bool inPlay = !be.ballgrounded;
  if (!Selected && inPlay) StartCoroutine(AutoBump());
  // BlockContact sets dampTime to 2, and FixedUpdate counts it down, so further contacts within
  // that time are not taken as new blocks.
  if (Isblocking && inPlay && dampTime <= 0.0f) BlockContact();
}

// ---------------------------------------------------------------------------
// Small helpers

bool ActionBase::IsComputerSide() const {
  // Stands in while no settings are loaded. It is static so the pointer below stays valid.
  static const GameData defaults;
  const GameData* settings = (dataList && dataList->gameData) ? dataList->gameData.get() : &defaults;
  return !(P1_Side ? settings->P1Control : settings->P2Control);
}

float ActionBase::ReactionDelay(float tiredFactor, float restedDelay) const {
  // Below 80 life the delay follows weakness: 0.8 with a tiredFactor of 0.5 gives 0.4. From 80 up,
  // restedDelay is returned unchanged.
  return Life() < 80.0f ? weakness * tiredFactor : restedDelay;
}

void ActionBase::SetPosition(const glm::vec3& p) { transform()->SetPosition(p); }

glm::vec3 ActionBase::NetDirection() const { return glm::vec3(0.0f, 0.0f, P1_Side ? 1.0f : -1.0f); }

// Without an animator this reads 0, the same as a parameter that is not set.
int ActionBase::GetParam(int hash) const { return animator ? animator->GetInteger(hash) : 0; }

const std::string& ActionBase::PlayerName() const { return gameObject()->name(); }

}  // namespace game
