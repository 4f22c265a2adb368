#pragma once
// The drawn body of a player in a windowed run: the skinned model posed from
// the player's Animator, its skin and jersey pictures taken from the
// template's material holders (which TextureSystem dresses), and the hair of
// the player's style riding on the head bone. Headless players have none of
// this, so a simulated match never loads a model or poses a body.
#include <string>

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

namespace PlayerModel {
inline constexpr const char* kBody = "models/player.glb";
// The same body with fewer triangles, same skeleton and picture layout.
inline constexpr const char* kFarBody = "models/player_far.glb";
inline constexpr const char* kPoseSettings = "animations/player_pose";
inline constexpr const char* kHeadBone = "head";
inline constexpr float kShadowRadius = 5.0f;
// Hair styles by a player record's hairStyle.
inline constexpr const char* kHairStyles[] = {"models/hair_ponytail.glb", "models/hair_bun.glb",
                                              "models/hair_short.glb"};
inline constexpr const char* kFarHairStyles[] = {"models/hair_ponytail_far.glb", "models/hair_bun_far.glb",
                                                 "models/hair_short_far.glb"};
// The far body and hair are drawn while a player's standing height covers
// less than this fraction of the view's height.
inline constexpr float kStandingHeight = 18.0f;
inline constexpr float kFarBelow = 0.16f;
}  // namespace PlayerModel

// Loads the model, its pose settings and the hair styles once. False, with
// `error` naming the file, when one of them cannot be read.
bool PreparePlayerModel(std::string* error);
// Puts the model on a player built by PlayerTemplate. False, with `error`
// naming the file, when the model or its settings cannot be read.
bool DressPlayerModel(engine::GameObject* player, engine::Animator* animator, std::string* error);
// Shows hair style `style` (wrapped into the known styles) on a dressed player.
void SetPlayerHair(engine::GameObject* player, int style);

}  // namespace game
