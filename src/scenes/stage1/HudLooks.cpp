/*
 * Builds the HUD's solid panels and flag images on the shared UI builder, and hands name texts and
 * flags to a team badges component.
 */
#include "scenes/stage1/HudLooks.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "match/HudPlacement.h"
#include "scenes/stage1/TeamBadges.h"

namespace game::hud {

engine::GameObject* SolidPanel(engine::Transform* parent, const std::string& name, glm::vec2 size) {
  engine::GameObject* panel = ui::CreatePanel(parent, name, ui::Place::Sized(size), {.color = kSolidPanel});
  HudPlacement::Keep(panel, size);
  return panel;
}

engine::Image* CreateFlag(engine::Transform* parent, const std::string& name, const ui::Place& place) {
  return ui::CreateImage(parent, name, place, {.color = glm::vec4(0.0f), .touches = false});
}

void AddBadges(TeamBadges* badges, engine::Text* const names[2], engine::Image* const flags[2]) {
  for (int s = 0; s < 2; ++s) {
    // Index 0 is side 1 and goes in as true, index 1 as false; a null slot is skipped.
    if (names[s]) badges->names.push_back({names[s], s == 0});
    if (flags[s]) badges->flags.push_back({flags[s], s == 0});
  }
}

}  // namespace game::hud
