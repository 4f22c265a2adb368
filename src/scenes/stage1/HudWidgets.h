#pragma once
// The small widget vocabulary the match's panels are drawn with: widgets
// placed as on paper (x from the left, y down from the top), labels,
// buttons, flags, and the team badges and placement every panel takes.
#include <glm/glm.hpp>
#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/UiStyle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace game {

class HudPlacement;
class TeamBadges;

namespace hud {

inline constexpr glm::vec4 kServeLight{1.0f, 0.84f, 0.10f, 1.0f};  // the ball's yellow
inline constexpr glm::vec4 kSetsBox{0.10f, 0.62f, 0.98f, 0.35f};
inline constexpr glm::vec4 kRowShade{1.0f, 1.0f, 1.0f, 0.06f};
inline constexpr glm::vec4 kSolidPanel{0.06f, 0.08f, 0.14f, 0.97f};
inline constexpr glm::vec4 kBackdrop{0.0f, 0.0f, 0.0f, 0.4f};
inline constexpr glm::vec4 kSubtle{0.75f, 0.80f, 0.88f, 1.0f};

// A widget in its parent's rectangle: x from the left and y down from the
// top edge, as a layout is drawn on paper.
engine::GameObject* At(const std::string& name, engine::Transform* parent, float x, float y, float w,
                       float h);

// A widget anchored at a point of its parent (0..1, y up).
engine::GameObject* Anchored(const std::string& name, engine::Transform* parent, glm::vec2 anchor,
                             glm::vec2 pivot, glm::vec2 position, glm::vec2 size);

// A widget covering its parent.
engine::GameObject* Stretch(const std::string& name, engine::Transform* parent);

engine::Image* Backing(engine::GameObject* go, const glm::vec4& color = engine::ui_style::kPanel,
                       float radius = engine::ui_style::kCornerRadius);

engine::Text* Write(engine::GameObject* go, const std::string& text, int size,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                    engine::FontStyle fontStyle = engine::FontStyle::Auto);

engine::Text* Label(const std::string& name, engine::Transform* parent, float x, float y, float w, float h,
                    const std::string& text, int size = engine::ui_style::kBodyTextSize,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                    engine::FontStyle fontStyle = engine::FontStyle::Auto);

engine::Button* MakeButton(engine::GameObject* go, const std::string& caption,
                           engine::Text** captionOut = nullptr, bool accent = true);

engine::Button* ButtonAt(const std::string& name, engine::Transform* parent, float x, float y, float w,
                         const std::string& caption, engine::Text** captionOut = nullptr, bool accent = true);

void BindHide(engine::Button* button, engine::GameObject* target);

engine::Image* FlagAt(const std::string& name, engine::Transform* parent, float x, float y, float w, float h);

TeamBadges* Badges(engine::GameObject* go);

void AddBadges(TeamBadges* badges, engine::Text* const names[2], engine::Image* const flags[2]);

HudPlacement* Placed(engine::GameObject* go, glm::vec2 size);

}  // namespace hud
}  // namespace game
