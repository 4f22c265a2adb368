#pragma once
// A pressable widget. Click() is what a tap on it does.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class Button : public Component {
 public:
  Event<> onClick;
  bool interactable = true;
  // Presses the button as a tap would: nothing happens when it cannot be used.
  bool Click() {
    if (!interactable || !isActiveAndEnabled()) return false;
    onClick.Raise();
    return true;
  }
};

}  // namespace engine
