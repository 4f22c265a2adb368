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
engine::GameObject* BuildCupScreen(engine::Transform* parent, MainMenu& menu, MainMenuHandles& h);
// Over the screen that opens it, below the top bar; returns its holder.
engine::GameObject* BuildVersusPage(engine::Transform* parent, MainMenuHandles& h);
engine::GameObject* BuildChallengePanel(engine::Transform* parent, MainMenu& menu, MainMenuHandles& h);

}  // namespace game
