#pragma once
// The player component: one on every player body. It holds the player's five
// powers and life bar, walks the body back to its standing place or along the
// net, turns it, switches its contact colliders and drives its animation
// parameters; the action sequences (serve, pass, dive, set, attack, block,
// celebrate) put the right collider where the ball will be, on time.
//
// Split by verb: ActionBase.cpp (lifecycle, events, contact), _Power.cpp
// (powers and stamina), _Move.cpp (standing place, facing, head and hands,
// colliders), _Serve.cpp, _Pass.cpp (pass and dive), _Jump.cpp (set, attack,
// block, decoy), _Celebrate.cpp.
#include <cstdint>
#include <cstring>
#include <glm/glm.hpp>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider;
class GameObject;
class Image;
class Rigidbody;
class Slider;
class Transform;
struct Collision;
}  // namespace engine

namespace game {

// Declared with their fixed underlying types so this header stands alone.
enum class ActionState : std::uint8_t;
enum class RolePos : std::int32_t;

class BallEvent;
class DataList;
class SoundMger;

class ActionBase : public engine::Component {
 public:
  // A transform the component points at; held through its object so it
  // reads as empty once the object is gone.
  using TransformRef = engine::Ref<engine::GameObject>;

  // Court and body constants the movement and the actions share.
  static constexpr float kStandY = 3.0f;
  static constexpr float kFrontRowNetZ = 4.5f;
  static constexpr float kNetFollowClampX = 38.0f;
  static constexpr float kLookTurnRate = 10.0f;  // radians per second
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // How far the yaw a body faces, read back from the rotation a yaw gave,
  // may lie from that yaw (radians; half of it is seen); and the distances
  // from a yaw just set that are surely within, or surely beyond, the 1e-5
  // a facing allows, with that error and the rounding of the two
  // differences (under 3e-6) to spare.
  static constexpr float kFacingError = 1e-6f;
  static constexpr float kSurelyFacing = 4e-6f;
  static constexpr float kSurelyTurning = 2e-5f;

  engine::Ref<engine::Rigidbody> ball;
  TransformRef ballpos;
  engine::Ref<BallEvent> ballEvent;
  bool P1_Side = true;
  TransformRef bodyPos;
  int LineUp_No = 0;
  int ID = 0;
  int posNo = 0;
  RolePos role{};  // H
  float IK_control = 0.0f;
  engine::Ref<engine::Animator> animator;
  bool ballTouching = false;
  bool Selected = false;
  bool Isblocking = false;
  bool IsLeftHand = false;
  bool lookAtBall = false;
  bool IsDiving = false;
  bool IsQuickSpike = false;
  bool IsCelebrating = false;
  bool IsCelebrate_Jump = false;
  bool IsLiningUp = true;
  engine::Ref<engine::Image> FillImage;
  glm::vec4 FullLifeColor{0.0f, 1.0f, 0.0f, 1.0f};
  glm::vec4 WeakLifeColor{1.0f, 0.8f, 0.0f, 1.0f};
  glm::vec4 EmptyLifeColor{1.0f, 0.0f, 0.0f, 1.0f};
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::BoxCollider> blockhandCol;
  TransformRef PhotoID_pos;
  bool MoveNow = false;
  float Speed = 0.0f;
  float targetDistance = 0.0f;
  float speedDampTime = 0.25f;
  float MovingDistance = 0.0f;
  float NormalSpeed = 35.0f;
  float weakness = 1.0f;
  float TimeToWeak = 0.0f;
  float dampTime = 0.3f;
  float Lifetired = 50.0f;
  TransformRef L_handUpPos;
  TransformRef R_handUpPos;
  bool HoldingBall = false;
  glm::vec3 CurrentPos{0.0f};
  glm::vec3 endPos{0.0f};
  glm::vec3 startJumpPos{0.0f};
  glm::vec3 jumpPos{0.0f};
  glm::vec3 speedvelocity{0.0f};
  glm::vec3 lastPos{0.0f};
  std::vector<engine::Ref<engine::GameObject>> CloseTargets;
  TransformRef L_Hand;
  TransformRef R_Hand;
  engine::Ref<engine::GameObject> shadow;
  engine::Ref<engine::GameObject> powerCanvas;
  engine::Ref<engine::GameObject> starPlayerIcon;
  engine::Ref<engine::Slider> LifeBar;
  int superAttackLV = 0;
  engine::Ref<DataList> dataList;
  engine::Ref<SoundMger> soundManager;
  int CurrentHash = 0;
  int servePower = 0;
  int bumpPower = 0;
  int tossPower = 0;
  int attackPower = 0;
  int blockPower = 0;

  // Animation parameter identifiers, hashed once.
  const int hashHonizontalPara;
  const int hashVerticalPara;
  const int hashServingPara;
  const int hashDiggingPara;
  const int hashAutoBumpPara;
  const int hashSlidingDigPara;
  const int hashJumpAttackPara;
  const int hashFakeAttackPara;
  const int hashTossingPara;
  const int hashJumpLandingPara;
  const int hashBlockingPara;
  const int hashCelebratePara;
  const int hashLeftHandPara;
  const int hashIdlefrontPara;
  const int hashIdletiredPara;
  const int hashSetterAttackPara;
  const int hashNationalAnthemPara;

  ActionBase();

  // The life bar's value, 0 to 100 (the bar's own limits apply).
  float Life() const;
  void SetLife(float value);
  bool IsFrontRow() const { return posNo >= 3 && posNo <= 5; }

  // The stamina arithmetic on its own: the effective power of a touch
  // (integer part of weakness x min(power, 100)), the weakness a life gives,
  // and whether a block stops an attack of the given power.
  static float EffectivePower(int power, float weaknessFactor);
  static float WeaknessForLife(float life);
  static bool BlockHolds(RolePos blockerRole, int blockerPower, int attackPower);

  // --- Powers and stamina --------------------------------------------------
  void InitPower();
  void LifeBar_loss(int power);
  void Life_Recover(float value);
  void LifeBar_Color_Update();

  // --- Movement, facing, colliders -----------------------------------------
  void MoveToPos(const glm::vec3& endpos, float speed);
  void BackToPos(glm::vec3 initPos);
  void Move_DefendPos(ActionState state, float netFront);
  float ShiftMove_Defend_Pos(const glm::vec3& defendPos) const;
  void BodyFacingtoBall();
  // Every step for most players, who face that way already since their
  // last turn: told here inline, the turn itself is LookTurn's.
  void Lookforward(const glm::vec3& dir) {
    if (std::memcmp(&dir, &facedDir_, sizeof(dir)) == 0) {
      const glm::quat q = transform()->rotation();
      if (std::memcmp(&q, &facedFor_, sizeof(q)) == 0) return;
    }
    LookTurn(dir);
  }
  void BlockhandOn(int currentHash);
  void BodyColOn(bool tall);
  engine::Coroutine DiveColOn(int currenthash);
  void ActionDisable();
  // Every step: a body nobody moved since the step that left lastPos where
  // it is walked nothing, which is told here inline; WalkStep measures the rest.
  void CalSpeedVelocity() {
    const engine::Transform* body = bodyPos ? &bodyPos->transform() : transform();
    const unsigned version = body->version();
    if (body == walkBody_ && version == walkVersion_ &&
        std::memcmp(&lastPos, &walkPos_, sizeof(lastPos)) == 0 && !(animator && animator->posed())) {
      speedvelocity = walkPos_ - lastPos;
      return;
    }
    WalkStep(*body, version);
  }
  void WalkStep(const engine::Transform& body, unsigned version);
  // How fast a hand's reach for the ball fades, per second, in the current action.
  float ReachFadeRate() const;
  // Every frame: a body above or below the court is put back on it.
  void Debug_Jump() {
    const float y = Position().y;
    if (y < 25.0f && y > -0.5f) return;
    PutBackOnCourt(Position());
  }
  // Rare: out of the way of the every-frame check.
  [[gnu::cold, gnu::noinline]] void PutBackOnCourt(const glm::vec3& p);

  // --- Actions ---------------------------------------------------------------
  void MoveTo_ServeStartPos();
  void StartServe(bool p1, int serveType);
  engine::Coroutine PickUpball(int serveType, float holdTime, float hitTime);

  void Bumping(glm::vec3 destination);
  engine::Coroutine MoveToBump(glm::vec3 destination);
  engine::Coroutine MoveToDive(glm::vec3 destination, bool attempt);
  void DiveTOError(glm::vec3 destination);
  engine::Coroutine AutoBump();
  int FindDiveMode(const glm::vec3& destination) const;
  void DiveLookATTarget(int mode, const glm::vec3& destination);

  void MoveToToss(glm::vec3 destination);
  void MoveToAttack(glm::vec3 destination);
  void MoveToQuickSpike(glm::vec3 destination);
  void MoveToSetterAttack(glm::vec3 destination);
  void MoveToBlock();
  void FakeAttack(bool p1);
  int SetterAttackFacingDir() const;
  engine::Coroutine Run_jump(int parameter, glm::vec3 J);
  engine::Coroutine JumpUp(int parameter);
  engine::Coroutine JumpFall(int parameter);

  void Blocked_ball_Location(bool Locate_P2, float duration);

  void Celebrate();
  void TimeoutNow();
  void CelebrateJump(bool p1);
  engine::Coroutine Gathering(bool celebration);
  void Celebration_Jumping();

  // --- Engine hooks ------------------------------------------------------------
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnAnimatorIK(int layer) override;
  // The head and hand goals of a posed body; OnAnimatorIK itself stays
  // small for the bodies nobody poses.
  void PoseGoals(engine::Animator& a, float dt);
  void LateUpdate() override;
  void OnDisable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  // The body falls under the court's gravity while its gravity is on; the
  // body itself is kinematic, so the fall is integrated here. Public for tests.
  float verticalSpeed() const { return verticalSpeed_; }

 private:
  // Own side's state, and the ball's remaining flight time. Asked many
  // times a step by every player: inline, defined in ActionBaseInline.h
  // for the player's own files.
  inline ActionState OwnState() const;
  inline float RemainingFlight() const;
  inline bool BallInPlay() const;
  inline bool BallGrounded() const;
  bool IsComputerSide() const;
  bool IsServer() const;
  inline float BallProgress() const;
  inline float LifeLeft() const;      // Life(), for the player's own files
  inline glm::vec3 EndPoint() const;  // the match state's aim
  inline glm::vec3 BallPosition() const;
  glm::vec3 NetDirection() const;
  // Read many times a step by every player: inline.
  glm::vec3 Position() const { return transform()->position(); }
  void SetPosition(const glm::vec3& p);
  // Moves toward `target` by at most `maxStep`.
  void StepToward(const glm::vec3& target, float maxStep);
  // StepToward and BackToPos, inline in the player's own step.
  inline void Step(const glm::vec3& target, float maxStep);
  inline void GoBack(glm::vec3 initPos);
  void TurnToward(const glm::vec3& target, float maxRadians);
  void LookTurn(const glm::vec3& dir);
  void FaceDirection(const glm::vec3& dir);
  inline void Face(const glm::vec3& dir);  // FaceDirection, inline in BodyFacingtoBall
  // Faces `yaw` and remembers the rotation that gave.
  void SetYaw(float yaw);
  // The yaw the body faces; remembered for the rotation it was found for,
  // since most steps turn nobody.
  float FacingYaw();
  // The yaw of a direction; the last one asked for is remembered, as a
  // player facing a ball at rest asks the same again step after step.
  float DirectionYaw(const glm::vec3& dir);
  inline void SetGravity(bool on);
  // Set by every player every step: inline.
  void SetParam(int hash, int value) {
    if (engine::Animator* a = animator.Get()) a->SetInteger(hash, value);
  }
  int GetParam(int hash) const;
  // Asked every step; a display already so needs no call.
  void ShowPower(bool on) {
    engine::GameObject* canvas = powerCanvas.Get();
    if (canvas && canvas->activeSelf() != on) canvas->SetActive(on);
  }
  // Every step: a body standing on the floor has nothing to fall, which is
  // told here inline; Fall does the rest.
  void FallStep(float dt) {
    if (!gravityOn_) return;
    if (Position().y <= kStandY && verticalSpeed_ <= 0.0f) {
      verticalSpeed_ = 0.0f;
      return;
    }
    Fall(dt);
  }
  void Fall(float dt);
  // The shadow stays on the floor under a jumping body.
  void KeepShadowOnFloor();
  // Body collider on beside a raised hand collider.
  void BodyOnlyOn();
  void BlockContact();
  float ReactionDelay(float tiredFactor, float restedDelay) const;
  const std::string& PlayerName() const;

  void Subscribe();
  void Unsubscribe();

  float life_ = 0.0f;  // used only when the template has no life bar
  float verticalSpeed_ = 0.0f;
  bool gravityOn_ = true;
  glm::quat yawFor_{0.0f, 0.0f, 0.0f, 0.0f};  // no rotation: none found yet
  float facingYaw_ = 0.0f;
  // The last turn that found the body already facing its direction.
  glm::vec3 facedDir_{0.0f};
  glm::quat facedFor_{0.0f, 0.0f, 0.0f, 0.0f};
  // The yaw the last FaceDirection set, and the rotation that gave.
  float yawSet_ = 0.0f;
  glm::quat setFor_{0.0f, 0.0f, 0.0f, 0.0f};
  // The body whose walk the last step measured, its version and world
  // position then.
  const engine::Transform* walkBody_ = nullptr;
  unsigned walkVersion_ = 0;
  glm::vec3 walkPos_{0.0f};
  bool dirYawKnown_ = false;
  glm::vec3 yawDir_{0.0f};
  float dirYaw_ = 0.0f;
  engine::Subscription startServeSub_;
  engine::Subscription attackSub_;
  engine::Subscription scoreSub_;
  engine::Subscription winSub_;
  engine::Subscription gameStartSub_;
};

}  // namespace game
