#pragma once
// The old name of UiBuilder.h's AddButton, kept for the match scene's
// widgets until they are built with UiBuilder.h too. New code uses that.
#include <string>

#include "engine/ui/UiBuilder.h"

namespace engine::ui_controls {

inline Button* AddButton(GameObject* go, const std::string& caption, int fontSize,
                         Text** captionOut = nullptr) {
  Button* button = ui::AddButton(go, caption, {.textSize = fontSize});
  if (captionOut) *captionOut = ui::ButtonCaption(button);
  return button;
}

}  // namespace engine::ui_controls
