#pragma once
// The one player template, used for both sides: builds a player object tree
// with its ActionBase wired, as a scene editor's prefab would be.
//
//   <root>            kinematic Rigidbody, Animator, ActionBase
//     character       the body model
//       Hair, Skin, Jersey   mesh renderers
//     BodyCol         body collider (CloseTargets[0])
//     DiveCol_1..5    dive colliders (CloseTargets[1..5])
//     BlockHand       raised-hands collider (blockhandCol)
//     BodyPos         point whose motion drives the walk
//     L_Hand, R_Hand, L_handup_Pos, R_handup_Pos
//     PhotoID_Pos     portrait anchor
//     shadow          ground marker
//     StarIcon        star player mark
//     Canvas          NameText, TypeText, LifeBar (Fill), PowerCanvas (PowerText)
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

namespace PlayerParts {
inline constexpr const char* kCharacter = "character";
inline constexpr const char* kHair = "character/Hair";
inline constexpr const char* kBodyCol = "BodyCol";
inline constexpr const char* kBlockHand = "BlockHand";
inline constexpr const char* kBodyPos = "BodyPos";
inline constexpr const char* kLeftHand = "L_Hand";
inline constexpr const char* kRightHand = "R_Hand";
inline constexpr const char* kLeftHandUp = "L_handup_Pos";
inline constexpr const char* kRightHandUp = "R_handup_Pos";
inline constexpr const char* kPhotoAnchor = "PhotoID_Pos";
inline constexpr const char* kShadow = "shadow";
inline constexpr const char* kStarIcon = "StarIcon";
inline constexpr const char* kCanvas = "Canvas";
inline constexpr const char* kNameText = "Canvas/NameText";
inline constexpr const char* kTypeText = "Canvas/TypeText";
inline constexpr const char* kLifeBar = "Canvas/LifeBar";
inline constexpr const char* kLifeFill = "Canvas/LifeBar/Fill";
inline constexpr const char* kPowerCanvas = "Canvas/PowerCanvas";
inline constexpr const char* kPowerText = "Canvas/PowerCanvas/PowerText";
// Dive colliders after the body collider: front, left, right, far front, lost.
inline constexpr int kDiveColliderCount = 5;
}  // namespace PlayerParts

// Where the animator's states come from.
inline constexpr std::string_view kPlayerAnimationsPath =
    "animations/player";  // content/animations/player.json

// Builds one player at `position` with `rotation` under `parent` (the scene
// root when null). The object comes back active with its ActionBase wired;
// the spawner then sets side, IDs and court index.
engine::GameObject* PlayerTemplate(const glm::vec3& position = glm::vec3(0.0f),
                                   const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                   engine::Transform* parent = nullptr);

// Adds every player animation parameter to `animator` (their defaults 0 and
// false) and the states read from the content file; false, with a log line,
// when the file is missing or broken (the parameters are added anyway).
bool SetupPlayerAnimator(engine::Animator& animator);
bool LoadPlayerAnimatorStates(engine::Animator& animator, const std::string& jsonText);
// Whether the content's player animations would load: the file (named as
// under the content folder) and what is wrong with it, or nothing. Checked at
// start-up, so a broken file stops the game rather than leaving its players
// unmoving.
std::optional<std::string> CheckPlayerAnimations();

}  // namespace game
