#pragma once
// The touch input of one screen. Touches: each frame the first finger (or
// the pointer) coming down on this screen that the interface did not take
// (engine::EventSystem, which gives every touch to the screen's widgets
// first and clicks their buttons) casts a ray into the court, and the
// target it hits decides
// the coming hit: the power ring or spike panel aims a serve or spike, the
// target ring a reception, set or spike, the floor a dive, the block ring a
// block, a setter panel the setter's option. A tap writes the aim into the
// rally record, sets pressDataInputed and sends the player, as the computer
// does for itself. Serve: at each rally start it shows the serve prompt to a
// human server, the tap control to a human receiver while the computer
// serves, or starts the serve by itself after 2 s when the computer plays
// both sides; pressing a serve control starts the serve, sets the toss and,
// for a human server, brings up the power ring after the toss. Setter
// options: when a side's setter is picked for the second ball, a human gets
// the options panel and the computer draws one of them after a short pause;
// each option writes the aim of the setter's ball and sends the setter.
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"
#include "match/ActionState.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

class BallEvent;
class DataList;
class Setter_Ring_Manager;
class SoundMger;

class InputTouchManager : public engine::Component {
 public:
  // Serve types with a toss of their own.
  static constexpr int kServeFloat = 2;
  static constexpr int kServeJump = 3;
  static constexpr float kAutoServeWait = 2.0f;  // game time
  // Physics layers of the touch targets: the block ring alone on 7, seen
  // while the other side has the ball; the rest on 8 and 12 (the floor).
  static constexpr int kBlockLayer = 7;
  static constexpr int kTargetLayer = 8;
  static constexpr int kFloorLayer = 12;
  static constexpr float kTargetLock = 0.5f;  // game seconds a handled tap locks input
  static constexpr float kBlockLock = 0.2f;
  static constexpr float kStarTime = 0.5f;

  engine::Ref<BallEvent> ballEvent;
  engine::Ref<engine::GameObject> BallHightLightEffect;
  engine::Ref<engine::GameObject> lightRing;
  engine::Ref<engine::GameObject> powerRing;
  engine::Ref<engine::GameObject> spikePanel;
  engine::Ref<engine::GameObject> blockRing;
  engine::Ref<engine::GameObject> TossPosRing;
  engine::Ref<engine::GameObject> SetterRing;
  engine::Ref<Setter_Ring_Manager> setterRingManager;  // the component on SetterRing
  engine::Ref<engine::GameObject> clickTServe;
  engine::Ref<engine::GameObject> Serve_button;
  engine::Ref<engine::GameObject> Tap_button;
  engine::Ref<engine::GameObject> Subs_button;
  engine::Ref<engine::GameObject> scoreboard;
  engine::Ref<engine::GameObject> hitStar;
  engine::Ref<engine::GameObject> errorRing;
  bool IsSpikePanel = false;
  // The power ring's radius in court units. A tap's offset from its centre
  // is read as if the ring had radius 0.5, so the whole ring, whatever its
  // size, spans the aims from one sideline to the other.
  float powerRingRadius = 0.5f;
  float stopTime = 0.0f;
  int serveType = 0;
  engine::Ref<SoundMger> soundManager;
  engine::Ref<DataList> data;
  engine::Ref<engine::Camera> cam;
  bool P1input = true;
  engine::RaycastHit hitInfo;
  engine::Ray ray;

  // The power ring after a human toss (empty: this screen's own PowerRingOn)
  // and the tutorial's serve tip (empty: no tip).
  std::function<void(bool)> PowerRingOnLink;
  std::function<void(int)> Tutorial_GameStart_ClickLink;
  std::function<bool()> TutorialAnimPlayingLink;

  // At every rally start: prepares the serve prompt.
  void ServePanel_On();
  // Starts the serve; 0 picks type 2 or 3 at random.
  void ServeNow(int _serveType);
  void ScoreboardOn();
  // After the serve has started: the toss, then the power ring for a human.
  engine::Coroutine ServeHit(bool P1);
  // Both sides computer-steered: serve by itself after 2 s of game time.
  engine::Coroutine Click_To_Start_Auto_ON();

  // The setter of side P1 is to play the second ball.
  void SetterRingOn(bool P1, ActionState state);
  // The computer's pick: dump, front-row set, quick spike (a second later)
  // or back-row set, half a second after the setter was picked.
  engine::Coroutine AI_choose_SetterRing();
  // The options. outhitObject is the tapped panel (none for the computer);
  // posX the touch's x on it, 0 for a computer choice (x is then drawn).
  void SetterRing_Dump_OnClick(engine::GameObject* outhitObject, float posX);
  void Setter_FrontRowPass_Onclick(engine::GameObject* outhitObject, float posX);
  void Setter_BackRowPass_Onclick(engine::GameObject* outhitObject, float posX);
  void Setter_QuickSpike_Onclick(engine::GameObject* outhitObject, float posX);
  void Setter_QuickSpike_BackRow_Onclick(engine::GameObject* outhitObject, float posX);
  // Shows where the set goes for 2 s of real time.
  engine::Coroutine TossLight_for_Setter(bool P1);

  // Touch reading and dispatch.
  void RayCast();
  bool TwoPlay_CheckTouch(glm::vec2 touchPos) const;
  void HitPowerRingPos(engine::GameObject* outhitObject, const engine::RaycastHit& hit);
  void HitSpikePanel(engine::GameObject* outhitObject, const engine::RaycastHit& hit);
  void PressLightRing(engine::GameObject* outhitObject, const engine::RaycastHit& hit);
  void PressBlockRing(engine::GameObject* outhitObject, const engine::RaycastHit& hit);
  engine::Coroutine ErrorRingOn(bool P1, engine::RaycastHit hit);
  engine::Coroutine HitStarControl(float angle);

  // Ring switching.
  void PowerRingOn(bool p1);
  void PowerRingOff();
  void LightRingOff();
  void TossPosRingOn(bool P1, ActionState state);
  void TossPosRingOff();
  engine::Coroutine TossLightPos(bool P1);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  // A tap on the floor while receiving: a dive toward it.
  void FloorTap(const engine::RaycastHit& hit);
  bool TwoPlayGame() const;
  bool SideHuman(bool p1) const;
  // The aim's depth for the own half (negative z for side 1).
  static float OwnHalf(bool p1, float depth) { return p1 ? -depth : depth; }
  ActionState& SideState(bool p1) const;
  // What every option does last: the input is in, the toss ring, the panel.
  void FinishSetterChoice(bool p, engine::GameObject* outhitObject, bool tossRing);
  // A set: its aim, the setter sent with setterMove, for a quick set the
  // quick attacker too.
  void SendSetterBall(bool p, glm::vec3 aim, ActionState setterMove, bool quick,
                      engine::GameObject* outhitObject);

  engine::Subscription gameStartSub_;
  engine::Subscription setterRingSub_;
  engine::Subscription powerRingSub_;
  engine::Subscription groundedSub_;
  engine::Subscription tossRingSub_;
};

}  // namespace game
