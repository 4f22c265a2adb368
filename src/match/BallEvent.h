#pragma once
// The rally record on the ball, and the hub the whole match talks through:
// what each side is doing, who plays next and who touched last, the flight in
// progress, the touch counters, the court bounds and the pop-up displays. It
// owns the match events; every other match component keeps a reference to it.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "match/ActionState.h"
#include "match/Motion.h"
#include "match/popUpTextControl.h"

namespace engine {
class Collider;
class GameObject;
class ParticleSystem;
class Rigidbody;
struct Collision;
}  // namespace engine

namespace game {

class ballHitPower;
class RallyPositions;
class SoundMger;

class BallEvent : public engine::Component {
 public:
  // Display layers that side 1's and side 2's cameras show.
  static constexpr int kP1PopUpLayer = 9;
  static constexpr int kP2PopUpLayer = 10;
  static constexpr float kDampAfterContact = 0.2f;

  ActionState P1State = ActionState::none;
  ActionState P2State = ActionState::none;
  engine::Ref<ballHitPower> hitpower;
  glm::vec3 StartPoint{0.0f};
  glm::vec3 EndPoint{0.0f};
  glm::vec3 TempEndPoint{0.0f};
  glm::vec3 groundPoint{0.0f};
  glm::vec3 blockingPoint{0.0f};
  float distanceToNext = 0.0f;
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::GameObject> ball;
  engine::Ref<engine::GameObject> floorRing;
  engine::Ref<engine::GameObject> ChaseRing;
  bool IsRewardGame = false;
  bool pressDataInputed = false;
  bool ballgrounded = false;
  bool P1Turn = true;
  bool P1LastTouched = false;
  bool goodSave = false;
  float duration = 0.0f;
  float progress = 0.0f;
  float hitPower = 0.0f;
  bool P1_Is3_Blockers = false;
  bool P2_Is3_Blockers = false;
  glm::vec3 initialVelocity{0.0f};
  bool inControl = false;
  bool preStarting = false;
  int indiPower = 0;
  int P1_touchTime = 0;
  int P2_touchTime = 0;
  int P1_lastTouch_Num = -1;
  int P2_lastTouch_Num = -1;
  float dampTime = 0.5f;
  engine::Ref<SoundMger> soundManager;
  engine::Ref<popUpTextControl> referee_Board;
  PopUpTextTemplate popUpText;
  engine::Ref<popUpTextControl> P1_popUpText;
  engine::Ref<popUpTextControl> P2_popUpText;
  engine::Ref<engine::ParticleSystem> sparking;
  float x_value = 46.4f;
  float z_value = 91.0f;
  bool JustAttacked = false;
  bool JustServed = false;
  bool JustBlocked = false;
  // The position manager of team play. Not one of the record's own fields:
  // the rally start asks it for the serve and receive places, and skips the
  // request while none is wired.
  engine::Ref<RallyPositions> rotation_position;

  // Match events. Callbacks run in the order added; see each raiser.
  engine::Event<float, ActionState> HitBallEvent;  // indiPower, kind of touch
  engine::Event<> BallGroundedEvent;
  engine::Event<> LightRingOffEvent;
  engine::Event<bool> PowerRingOnEvent;
  engine::Event<bool, ActionState> LightRingOnEvent;
  engine::Event<bool, ActionState> LightRingChaseOnEvent;
  engine::Event<bool, ActionState> SetterRingOnEvent;
  engine::Event<bool, ActionState, glm::vec3> SelectGoEvent;       // side, state, destination
  engine::Event<bool, ActionState, bool, glm::vec3> MoveNowEvent;  // side, state, BlockMove, destination
  engine::Event<engine::GameObject*> GetRewardEvent;               // the reward box, or null for the floor
  engine::Event<> PlayerSetup_BeforeStartEvent;
  // Class-wide, so managers can subscribe before or without a ball.
  static inline engine::Event<> GameStartEvent;
  engine::Event<bool, int> StartServeEvent;  // side, serveType
  engine::Event<bool> AttackEvent;
  engine::Event<bool> BlockEvent;
  engine::Event<bool> BlockSuccessEvent;
  engine::Event<bool> AI_BlockEvent;
  engine::Event<> P1GetScoreEvent;
  engine::Event<> P2GetScoreEvent;
  engine::Event<> GameSet_End_Event;
  engine::Event<bool> WinEvent;  // true when side 1 won

  // Starts a rally: states and places for the server in P1Turn, then the
  // line-up callbacks (or, in the reward game, the rally itself).
  void GameStartEventCaller();
  // Starts the serve of side p1; does nothing while no player listens.
  void StartServeEventCaller(bool p1, int Servetype);
  // A call on one side's view; silent when that side has no display.
  void PopUpTextStart(bool p1, const glm::vec3& location, const std::string& text);
  void Referee_Board_On(const std::string& text);

  // Starts a flight from where the ball is now to EndPoint in `flightTime`
  // seconds: StartPoint, duration and initialVelocity. The caller then sets
  // the body's modes and spin, progress and inControl.
  Motion::MotionData Launch(float flightTime);
  // Places the ball on its arc for the current progress.
  void PlaceOnFlight();

  // Touch rules and contact routing (BallEvent_Touch.cpp). A is the side
  // whose player touched, B the other; the rules overwrite both states.
  void Controller(const engine::Collision& col, bool p1, bool A_Control, bool B_Control, ActionState& A_state,
                  ActionState& B_state);
  // A blocker of side p1 touched the ball: the block is now the last touch,
  // both sides count their touches afresh, and the attack is over. Only a
  // block that holds counts as the rally's block.
  void BlockTouch(bool p1, bool holds);
  // One computer blocker of side p1: waits for the end of the attack's
  // flight, then `waitime` more seconds, then raises AI_BlockEvent.
  engine::Coroutine Block_AI(bool p1, float waitime);

  // Referee and point award (BallEvent_Referee.cpp).
  void Ball_Col_OnFloor(const engine::Collision& col);
  void CheckInOut(const glm::vec3& location);
  void ScoreCount();
  // Whether the side that touched last wins the rally with a landing at
  // groundPoint: in the other side's half (the centre line counts as that half).
  bool LastToucherWinsLanding() const;
  void ScoreCount_UnderNet();
  // After a block: the side whose half the ball lands in (side 2 when true)
  // plays it next.
  void BlockBack(bool Ball_Local_Side);
  // The ball passed under the net while the rally was live.
  void UnderNet();
  // The reward game's serve ended on no box (the net, under it): no prize.
  void RewardGameMissed();
  // The referee's whistle, `seconds` of game time from now; cancelled with
  // the ball's other timed sequences at the next handled contact.
  void WhistleLater(float seconds);

  void OnCollisionEnter(const engine::Collision& col) override;
  void OnCollisionStay(const engine::Collision& col) override;
  void OnTriggerEnter(engine::Collider& other) override;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  void MakePopUpDisplays();
};

}  // namespace game
