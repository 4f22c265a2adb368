#pragma once
// A pressable widget. Click() is what a tap on it does. The Image on its
// object shows its state in one of its colours; a pressed button also sinks
// a little, and a disabled one dims its caption.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/UiStyle.h"

namespace engine {

struct ButtonColors {
  glm::vec4 normal = ui_style::kAccent;
  glm::vec4 pressed = ui_style::kAccentPressed;
  glm::vec4 disabled = ui_style::kDisabled;
};

class Button : public Component {
 public:
  Event<> onClick;
  bool interactable = true;
  ButtonColors colors;
  // False: the Image keeps its own colour whatever the state.
  bool tintImage = true;

  // Presses the button as a tap would: nothing happens when it cannot be used.
  bool Click() {
    if (!interactable || !isActiveAndEnabled()) return false;
    onClick.Raise();
    return true;
  }
  // Held down under a finger; the event system sets it.
  bool pressed() const { return pressed_; }
  void SetPressed(bool p) { pressed_ = p; }

 private:
  bool pressed_ = false;
};

}  // namespace engine
