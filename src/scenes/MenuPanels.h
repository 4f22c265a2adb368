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
// The tutorial videos; the tips' panel goes on `canvas`, over everything.
engine::GameObject* BuildTutorialPanel(engine::Transform* parent, engine::Transform* canvas, MainMenu& menu,
                                       MainMenuHandles& h);
// The shop's manager goes on `parent`; build the shop before the dressing room, which wears its items.
engine::GameObject* BuildShopPanel(engine::Transform* parent, MainMenu& menu, MainMenuHandles& h);
engine::GameObject* BuildDressingRoomPanel(engine::Transform* parent, MainMenu& menu, MainMenuHandles& h);
// Build the team editor before the roster screen: the roster's title follows the editor.
engine::GameObject* BuildTeamEditorPanel(engine::Transform* parent, MainMenu& menu, MainMenuHandles& h);
engine::GameObject* BuildRosterPanel(engine::Transform* parent, MainMenu& menu, MainMenuHandles& h);
engine::GameObject* BuildLeaguePanel(engine::Transform* parent, MainMenu& menu, MainMenuHandles& h);
// Over the screen that opens it, below the top bar; returns its holder.
engine::GameObject* BuildVersusPage(engine::Transform* parent, MainMenuHandles& h);
engine::GameObject* BuildChallengePanel(engine::Transform* parent, MainMenu& menu, MainMenuHandles& h);
engine::GameObject* BuildCupScreen(engine::Transform* parent, MainMenu& menu, MainMenuHandles& h);
// The reward game's offer, over the main menu, hidden until REWARD GAME.
engine::GameObject* BuildRewardGamePanel(engine::Transform* parent, MainMenu& menu, MainMenuHandles& h);

}  // namespace game
