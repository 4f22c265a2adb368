#pragma once
// The controls in the house look, built as widget trees: scene builders
// call these rather than assembling pictures by hand, so every screen shares
// the palette, the font and the 96 px touch targets. Sizes are reference
// pixels; each control is centred in its parent until the caller moves it.
//
//   Button* ok = ui_controls::CreateButton(panel, "OK");
//   ok->onClick.Subscribe(...);
#include <glm/glm.hpp>
#include <string>

namespace engine {

class Button;
class GameObject;
class InputField;
class ScrollRect;
class Slider;
class Toggle;
class Text;
class Transform;

namespace ui_controls {

// A rounded, dark translucent panel.
GameObject* CreatePanel(Transform* parent, const std::string& name, glm::vec2 size);
// A caption in white body text.
GameObject* CreateLabel(Transform* parent, const std::string& text, glm::vec2 size, int fontSize = 28);
// An accent button with a bold caption.
Button* CreateButton(Transform* parent, const std::string& caption, glm::vec2 size = {320.0f, 96.0f});
// Makes an object the screen has already placed into such a button: its
// picture, the button and a caption filling it ("Text"), given back in
// `captionOut` when asked.
Button* AddButton(GameObject* go, const std::string& caption, int fontSize, Text** captionOut = nullptr);
// A track with a fill and a round knob; the whole height takes touches.
Slider* CreateSlider(Transform* parent, glm::vec2 size = {480.0f, 96.0f});
// A check box and its label, the whole row a touch target.
Toggle* CreateToggle(Transform* parent, const std::string& label, glm::vec2 size = {480.0f, 96.0f});
InputField* CreateInputField(Transform* parent, const std::string& placeholder,
                             glm::vec2 size = {480.0f, 96.0f});
// A panel with a clipped viewport; add rows under the "Content" child (the
// scroll rect's content()), which a VerticalLayoutGroup stacks and sizes.
ScrollRect* CreateScrollView(Transform* parent, glm::vec2 size = {480.0f, 480.0f});

}  // namespace ui_controls
}  // namespace engine
