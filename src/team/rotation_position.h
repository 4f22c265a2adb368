#pragma once
// The position manager: per side the six court places for the phase of the
// rally, the side's formation and its rotation. Places are worked out in side
// 1's frame and mirrored through the court centre for side 2.
#include <array>
#include <glm/glm.hpp>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/SingleInstance.h"
#include "match/RallyPositions.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// The rally phase a side's places are computed for.
enum class Pos_State : int {
  Receive = 0,
  Serve = 1,
  Opposite_RecPos = 2,
  Outside_RecPos = 3,
  Set = 4,
  Block = 5,
  start = 6,
};

enum class Formation_State : int { ForM_4_2 = 0, ForM_6_2 = 1, ForM_5_1 = 2 };

std::string_view EnumName(Pos_State value);
std::string_view EnumName(Formation_State value);

// Six places, one per court index (0 right back ... 5 right front).
using CourtPlaces = std::array<glm::vec3, 6>;

class rotation_position : public RallyPositions {
 public:
  // Standing height of every table place.
  static constexpr float kPlaceY = 3.0f;
  // Back-row defence lanes across the court in side 1's frame: right, middle, left.
  static constexpr std::array<float, 3> kLaneX{30.0f, 0.0f, -30.0f};

  static inline rotation_position* Instance = nullptr;
  engine::SingleInstance<rotation_position> instance_{Instance, this};

  std::array<engine::Ref<engine::GameObject>, 6> P1_posIndicator;
  std::array<engine::Ref<engine::GameObject>, 6> P2_posIndicator;
  CourtPlaces P1_pos{};
  CourtPlaces P2_pos{};
  Formation_State P1_Formation = Formation_State::ForM_4_2;
  Formation_State P2_Formation = Formation_State::ForM_4_2;
  int P1_rotationTime = 1;
  int P2_rotationTime = 1;
  bool P1_Can_rotation = false;
  bool P2_Can_rotation = false;
  CourtPlaces pos{};
  std::array<float, 3> P1_AI_Defend_posZ{-65.0f, -80.0f, -65.0f};
  std::array<float, 3> P2_AI_Defend_posZ{65.0f, 80.0f, 65.0f};
  float P1_AI_RecServe_posZ = 0.0f;
  float P2_AI_RecServe_posZ = 0.0f;
  bool P1_isServed = true;

  rotation_position();

  // Side P1 enters the phase numbered posIndex: 1 serve (with the rotation
  // rule), 2 receive, 3 set, 4 block, 5 and 6 defence against an attack,
  // anything else the start places.
  void Nav_Pos(bool P1, int posIndex) override;
  // Computes the side's six places and moves its markers there.
  void MovePos(Pos_State posState, bool P1_Rotate);
  // Fills the scratch list `pos` in side 1's frame and returns it; the next
  // call overwrites it. A phase outside the table leaves it unchanged.
  const CourtPlaces& Pos(Formation_State FM_State, Pos_State posState, bool P1_Rotate, int rotation);
  // One rotation of side p1's counter, 6 wrapping to 1.
  void Rotation(bool p1);
  // Receivers of side P1 step to where a serve to them is aimed.
  void AI_RecServe_Adjustive(bool P1, const glm::vec3& endpos);
  // The back-row defender of the attacked lane moves toward the attack's depth.
  void AI_Defend_Adjustive(bool P1, const glm::vec3& endpos);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
