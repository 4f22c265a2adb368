#pragma once
// Builders of the menu scene's panels, each under `parent`, filling the
// handles it makes.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

struct MainMenuHandles;
class MainMenu;

engine::GameObject* BuildSettingsPanel(engine::Transform* parent, MainMenu& menu, MainMenuHandles& h);
engine::GameObject* BuildFriendlyPanel(engine::Transform* parent, MainMenu& menu, MainMenuHandles& h);
// The reward game's offer, over the main menu, hidden until REWARD GAME.
engine::GameObject* BuildRewardGamePanel(engine::Transform* parent, MainMenu& menu, MainMenuHandles& h);

}  // namespace game
