#pragma once
// Names of the game's scenes, as the scene manager knows them.
namespace game::SceneNames {

inline constexpr const char* kStartup = "StartupScene";
inline constexpr const char* kPreloadPlayer = "PreloadPlayerScene";
inline constexpr const char* kMainMenu = "sceneMainMenu";
inline constexpr const char* kStage = "Stage 1";
inline constexpr const char* kReward = "RewardScene";

}  // namespace game::SceneNames
