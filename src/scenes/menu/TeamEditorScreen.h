#pragma once
// The team editor's screen: what the menu and the tests reach on it.
#include <array>

#include "teammanagement/Team_Editor.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace game {

struct TeamEditorHandles {
  Team_Editor* editor = nullptr;
  engine::Button *left = nullptr, *right = nullptr, *rename = nullptr, *defaults = nullptr, *back = nullptr;
  engine::Button *ok = nullptr, *cancel = nullptr;
  engine::InputField *teamName = nullptr, *abbreviation = nullptr;
  std::array<engine::InputField*, Team_Editor::kPlaces> players{};
};

}  // namespace game
