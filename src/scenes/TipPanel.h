#pragma once
// The tips' panel, the same in a match and in the menu: the tip's title, one
// line of how, and "OK". In the menu it also steps through the tips.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Tutorial_Manager;

// The manager goes on `owner`, the panel under `canvas`, hidden.
Tutorial_Manager* BuildTipPanel(engine::GameObject* owner, engine::Transform* canvas, bool browse);

}  // namespace game
