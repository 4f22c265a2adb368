#pragma once
// Turns every touch into a flight: picks the flight time from the kind of
// touch and the powers, launches the ball on its arc and spins it. Also holds
// the ball still for the serve, switches the trail, and handles the ball
// meeting the net: a rebound into the half it is in, or a serve fault.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "match/ActionState.h"

namespace engine {
class GameObject;
class Rigidbody;
class TrailRenderer;
struct Collision;
}  // namespace engine

namespace game {

class BallEvent;

class HitBallEventListener : public engine::Component {
 public:
  // Net contacts closer together than this start no new rebound.
  static constexpr float kNetDampTime = 0.5f;
  static constexpr float kNetReboundTime = 1.5f;
  // How near a step's path must come to the floor or the net before its
  // landing is swept with rays; generous beside a ray hit's own error.
  static constexpr float kLandingSlack = 0.5f;

  engine::Ref<engine::GameObject> ball;
  engine::Ref<BallEvent> ballEvent;
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::TrailRenderer> trail;
  float dampTime = 0.0f;

  // Flight time and spin for one touch. `keepDuration` means the serve toss:
  // the serve control has already set the time.
  struct Flight {
    float T = 0.0f;
    float spin = 0.0f;
    bool keepDuration = false;
  };
  // hitPower P, indiPower I, the ball's height where the touch starts, and the
  // chaser's distance measure for passes and sets.
  static Flight FlightFor(ActionState state, float P, float I, float startHeight, float distanceToNext);

  // HitBallEvent: launch for one touch; EndPoint is already set.
  void Ball_Speed_setup(float indiPower, ActionState state);
  // GameStartEvent: hold the ball for the serve.
  void StartServepos();
  // The ball met the net while in side 1's half (P1) or side 2's.
  void Ball_Net(bool P1);
  void Ball_Net_Rebound(bool p1);
  void AddTorgue(float power);

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& col) override;

 private:
  // The flight places the ball anew each frame, so a fast ball can be put
  // from above the floor to below it between two physics steps without ever
  // touching it; the path between steps is swept for the floor instead.
  void CatchLanding(BallEvent& ev, const glm::vec3& from, const glm::vec3& to);

  engine::Subscription hitBallSub_;
  engine::Subscription gameStartSub_;
  glm::vec3 lastFlightPos_{0.0f};
  bool hasLastFlightPos_ = false;
};

}  // namespace game
