#pragma once
// The match court's size and the physics layers the match is built on.
namespace game {

// Court geometry the scene is built with (court units).
namespace Court {
inline constexpr float kNetTop = 22.4f;         // women's net, 2.24 m
inline constexpr float kNetBandHeight = 10.0f;  // the mesh below the tape
inline constexpr float kNetHalfWidth = 50.0f;   // posts just outside the sidelines
inline constexpr float kBallRadius = 1.05f;
inline constexpr float kFloorSize = 4000.0f;
inline constexpr float kFloorDepth = 40.0f;
}  // namespace Court

// Physics layers of the match: players meet only the ball, so standing
// bodies cost nothing against the floor, the net and each other. Layers 7 to
// 12 belong to the touch targets and the two screens' cameras.
namespace MatchLayers {
inline constexpr int kCourt = 0;
inline constexpr int kPlayers = 14;
inline constexpr int kBall = 15;
}  // namespace MatchLayers

}  // namespace game
