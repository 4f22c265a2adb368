#pragma once
// Closed-form ball flight. A flight is fixed by its start, aim and time, so
// every part of the match can plan against it; the ball is placed on the arc
// each frame rather than simulated.
#include <glm/glm.hpp>

namespace engine {
class Rigidbody;
}

namespace game {

class Motion {
 public:
  // Court units are about a tenth of a metre, so this is ordinary gravity.
  static constexpr float kGravity = 98.0f;
  static constexpr int kCurveSegments = 99;

  struct MotionData {
    glm::vec3 initialVelocity{0.0f};
    glm::vec3 startPoint{0.0f};
  };

  // The velocity that carries a ball from `from` to `to` in `T` seconds.
  static glm::vec3 LaunchVelocity(const glm::vec3& from, const glm::vec3& to, float T);
  // Launches the body from where it is now: sets its velocity and returns it
  // with the start point. T must be positive.
  static MotionData CAL_Motion(engine::Rigidbody& Obj, const glm::vec3& EndPoint, float T);
  // The point of the arc at any time; before 0 it runs back, past the flight
  // time it carries on below the aim.
  static glm::vec3 GetPoint(const glm::vec3& startPoint, const glm::vec3& initialVelocity, float CurrentTime);
  // Debug aid: the arc as green line segments, seen only in development views.
  static void DrawCurveLine(const glm::vec3& startPoint, float timeToTarget,
                            const glm::vec3& initialVelocity);
};

}  // namespace game
