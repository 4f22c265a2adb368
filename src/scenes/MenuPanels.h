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
// Build the team editor before the roster screen: the roster's title follows the editor.
engine::GameObject* BuildTeamEditorPanel(engine::Transform* parent, MainMenu& menu, MainMenuHandles& h);
engine::GameObject* BuildRosterPanel(engine::Transform* parent, MainMenu& menu, MainMenuHandles& h);

}  // namespace game
