#pragma once
// The roster screen: what the menu and the tests reach on it.
#include <vector>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class SpawnCardsForRoster;

struct RosterHandles {
  SpawnCardsForRoster* roster = nullptr;
  engine::Button *confirm = nullptr, *restore = nullptr, *back = nullptr;
  std::vector<engine::GameObject*> places;
  engine::GameObject* reserves = nullptr;
};

}  // namespace game
