#pragma once
// The look of the match hall: the court floor by zones with its lines, the
// net with tape, bands, antennae and padded posts, and the stands with their
// crowd and advertising boards. Only looks: the colliders the rally needs are
// the scene's own. Everything is a few generated meshes, so the whole hall is
// a handful of draws.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Floor_generator;

namespace ArenaSize {
inline constexpr float kCourtHalfWidth = 45.0f;   // 9 m across
inline constexpr float kCourtHalfLength = 90.0f;  // 18 m long
inline constexpr float kAttackLine = 30.0f;       // 3 m from the net
inline constexpr float kLineWidth = 0.5f;         // 5 cm
inline constexpr float kApronHalfWidth = 260.0f;
inline constexpr float kApronHalfLength = 330.0f;
}  // namespace ArenaSize

// The three looks of the ball.
inline constexpr const char* kBallModels[] = {"models/ball_classic.glb", "models/ball_tricolour.glb",
                                              "models/ball_bands.glb"};

struct ArenaParts {
  engine::GameObject* floor = nullptr;    // zones and lines, under the court's floor object
  engine::GameObject* netLook = nullptr;  // under the net collider's object
  engine::GameObject* stands = nullptr;   // under the stadium, which turns between sets
  Floor_generator* floorColors = nullptr;
};

// The ball as players see it: one of the three ball models, drawn larger
// than life so it reads on a phone, with a shadow under it. The ball's own
// collider is untouched.
engine::GameObject* DressBall(engine::GameObject* ball);

// How many times its true size the ball is drawn when the camera stands
// `distance` court units from it: twice from the court views, where a true
// ball is a few pixels, easing to its true size in the close view behind the
// ball, where twice would hide the court.
float BallLookScale(float distance);

// Sizes the drawn ball (the object it sits on) by its distance to the
// nearest camera that draws it on the screen, each frame after the cameras
// have moved: make it after them. Only the drawing changes.
class BallLookSizer : public engine::Component {
 public:
  void LateUpdate() override;
};

// Dresses the three scene objects the match already has.
ArenaParts BuildArena(engine::GameObject* floorObject, engine::GameObject* netObject,
                      engine::GameObject* stadium);

}  // namespace game
