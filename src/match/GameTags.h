#pragma once
// Tags and object names that the game's design fixes as strings. One place,
// so a typo is a compile error rather than a ball that passes through.
namespace game::Tags {

inline constexpr const char* kBall = "BallTag";
inline constexpr const char* kFloor = "floor";
inline constexpr const char* kObstacle = "Obstacle";
inline constexpr const char* kP1 = "P1";
inline constexpr const char* kP2 = "P2";
inline constexpr const char* kReward = "Reward";

// The tag of a side's players and their colliders.
inline constexpr const char* Side(bool p1) { return p1 ? kP1 : kP2; }

}  // namespace game::Tags
