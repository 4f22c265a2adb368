#pragma once
// A pressable widget. Click() is what a tap on it does: a finger that goes
// down and comes up on it clicks it, one that slides off first does not. The
// Image on its object shows its state in one of its colours; a pressed
// button also sinks a little, and a disabled one dims its caption.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  // Presses the button as a tap would: nothing happens when it cannot be used.
  // Each click is logged with the button's name, whoever made it.
  bool Click();
  void OnPointerClick(PointerEventData&) override {
    if (IsInteractable()) Click();
  }
};

}  // namespace engine
