#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

bool Button::Click() {
  if (!interactable || !isActiveAndEnabled()) return false;
  // What a player pressed, in order: a control that fires twice shows here.
  Log::Info("button clicked: {}", gameObject()->name());
  onClick.Raise();
  return true;
}

}  // namespace engine
