#pragma once
// The match HUD's own looks on the one UI builder: its colours, its texts
// (one line each, however long), its buttons and the flags the team badges
// fill in.
#include <glm/glm.hpp>
#include <string>

#include "engine/ui/UiBuilder.h"

namespace game {

class TeamBadges;

namespace hud {

namespace ui = engine::ui;

inline constexpr glm::vec4 kServeLight{1.0f, 0.84f, 0.10f, 1.0f};  // the ball's yellow
inline constexpr glm::vec4 kSetsBox{0.10f, 0.62f, 0.98f, 0.35f};
inline constexpr glm::vec4 kRowShade{1.0f, 1.0f, 1.0f, 0.06f};
inline constexpr glm::vec4 kSolidPanel{0.06f, 0.08f, 0.14f, 0.97f};
inline constexpr glm::vec4 kBackdrop{0.0f, 0.0f, 0.0f, 0.4f};
inline constexpr glm::vec4 kSubtle{0.75f, 0.80f, 0.88f, 1.0f};

inline ui::TextStyle Line(int size, engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                          engine::FontStyle font = engine::FontStyle::Auto) {
  return {.size = size, .align = align, .font = font, .wrap = false};
}
inline ui::TextStyle Bold(int size, engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
  return Line(size, align, engine::FontStyle::Bold);
}

// The action to take, and (Other) the choices beside it, a lighter panel.
inline ui::ButtonStyle Action() { return {.textSize = 32}; }
inline ui::ButtonStyle Other() { return {.textSize = 32, .tone = ui::Tone::Secondary}; }

// A solid panel of `size`, kept in the free part of the screen.
engine::GameObject* SolidPanel(engine::Transform* parent, const std::string& name, glm::vec2 size);

// A team's flag: nothing shows until the team's flag is in.
engine::Image* CreateFlag(engine::Transform* parent, const std::string& name, const ui::Place& place);

// The names and flags of both sides for `badges` to fill in (either may be null).
void AddBadges(TeamBadges* badges, engine::Text* const names[2], engine::Image* const flags[2]);

}  // namespace hud
}  // namespace game
