#pragma once
// The few widget shapes the shell's screens are made of: boxes, panels,
// labels, buttons, toggles and level bars, in reference pixels of the
// 720x1280 canvas (y up, positions from the anchor).
#include <functional>
#include <glm/glm.hpp>
#include <string>

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
class Toggle;
class Transform;
}  // namespace engine

namespace game::widgets {

struct Anchor {
  glm::vec2 min{0.5f, 0.5f};
  glm::vec2 max{0.5f, 0.5f};
  static Anchor Center() { return {}; }
  static Anchor Top() { return {{0.5f, 1.0f}, {0.5f, 1.0f}}; }
  static Anchor Bottom() { return {{0.5f, 0.0f}, {0.5f, 0.0f}}; }
  static Anchor Stretch() { return {{0.0f, 0.0f}, {1.0f, 1.0f}}; }
};

engine::GameObject* Box(const std::string& name, engine::Transform* parent, glm::vec2 position,
                        glm::vec2 size, Anchor anchor = {});
// A full-screen object (the size of its parent).
engine::GameObject* FullScreen(const std::string& name, engine::Transform* parent);
// The dark rounded backing.
engine::GameObject* Panel(const std::string& name, engine::Transform* parent, glm::vec2 position,
                          glm::vec2 size, Anchor anchor = {});
engine::Text* Label(const std::string& name, engine::Transform* parent, glm::vec2 position, glm::vec2 size,
                    const std::string& text, int fontSize = 32, Anchor anchor = {});

struct ButtonOptions {
  glm::vec2 size{300.0f, 96.0f};
  Anchor anchor{};
  bool badge = false;    // a new-content mark as the first child
  bool warning = false;  // the warning colour, for what cannot be undone
};
// A button whose caption is its last child; the badge, when asked, its first.
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, glm::vec2 position,
                           const std::string& caption, ButtonOptions options = {});
// Calls `action` on each click while the button lives.
void OnClick(engine::Button* button, std::function<void()> action);

// A button that switches a toggle on; lit while the toggle is on.
engine::Toggle* MakeToggle(const std::string& name, engine::Transform* parent, glm::vec2 position,
                           glm::vec2 size, engine::Text** label);

// A horizontal bar showing a slider's value (its "Fill" child).
engine::Slider* MakeLevelBar(const std::string& name, engine::Transform* parent, glm::vec2 position,
                             glm::vec2 size, float minValue, float maxValue);

}  // namespace game::widgets
