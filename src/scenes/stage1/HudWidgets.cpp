/*
 * Creates the basic widgets of the match panels as game objects with a RectTransform. At, Anchored
 * and Stretch make the object and set its rectangle; Backing, Write and MakeButton add the look to
 * an object that exists already, while Label, ButtonAt and FlagAt do both in one call. Badges and
 * Placed then attach the components that take the team names and flags and the panel's size.
 */
#include "scenes/stage1/HudWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "match/ClickBinding.h"
#include "match/HudPlacement.h"
#include "scenes/stage1/TeamBadges.h"

namespace game::hud {

using engine::GameObject;
namespace style = engine::ui_style;

GameObject* At(const std::string& name, engine::Transform* parent, float x, float y, float w, float h) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rect = go->AddComponent<engine::RectTransform>();
  // Anchors and pivot all sit at the top left (y runs up, so 1 is the top), which makes the
  // position the offset between the parent's corner and the widget's own.
  rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 1.0f};
  // The layout's y counts down but the rectangle's counts up, so y = 120 becomes -120.
  rect->anchoredPosition = {x, -y};
  rect->sizeDelta = {w, h};
  return go;
}

GameObject* Anchored(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 pivot,
                     glm::vec2 position, glm::vec2 size) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->anchorMin = rect->anchorMax = anchor;
  rect->pivot = pivot;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return go;
}

GameObject* Stretch(const std::string& name, engine::Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->anchorMin = {0.0f, 0.0f};
  rect->anchorMax = {1.0f, 1.0f};
  // sizeDelta is added to the span between the anchors, here the whole parent, so zero gives the
  // parent's exact size and follows it when it changes.
  rect->sizeDelta = {0.0f, 0.0f};
  return go;
}

engine::Image* Backing(GameObject* go, const glm::vec4& color, float radius) {
  auto* image = go->AddComponent<engine::Image>();
  image->SetColor(color);
  image->cornerRadius = radius;
  return image;
}

engine::Text* Write(GameObject* go, const std::string& text, int size, engine::TextAnchor align,
                    engine::FontStyle fontStyle) {
  auto* label = go->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetAlignment(align);
  label->fontStyle = fontStyle;
  // Lets a long text run past the rectangle's width instead of wrapping.
  label->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  return label;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, float x, float y, float w, float h,
                    const std::string& text, int size, engine::TextAnchor align,
                    engine::FontStyle fontStyle) {
  return Write(At(name, parent, x, y, w, h), text, size, align, fontStyle);
}

engine::Button* MakeButton(GameObject* go, const std::string& caption, engine::Text** captionOut,
                           bool accent) {
  engine::Button* button = engine::ui_controls::AddButton(go, caption, 32, captionOut);
  if (!accent) {
    // The secondary action: a lighter panel, so the one to take stands out.
    button->colors.normal = {0.22f, 0.26f, 0.36f, 0.95f};
    button->colors.pressed = {0.14f, 0.17f, 0.24f, 0.95f};
  }
  return button;
}

engine::Button* ButtonAt(const std::string& name, engine::Transform* parent, float x, float y, float w,
                         const std::string& caption, engine::Text** captionOut, bool accent) {
  return MakeButton(At(name, parent, x, y, w, style::kMinButtonHeight), caption, captionOut, accent);
}

void BindHide(engine::Button* button, GameObject* target) {
  auto* binding = button->gameObject()->AddComponent<ClickBinding>();
  // The handler holds a Ref rather than the raw pointer and checks it on the click, so a press
  // with the target gone does nothing.
  engine::Ref<GameObject> ref(target);
  binding->Add(button->onClick.Subscribe([ref] {
    if (GameObject* o = ref.Get()) o->SetActive(false);
  }));
}

engine::Image* FlagAt(const std::string& name, engine::Transform* parent, float x, float y, float w,
                      float h) {
  auto* image = At(name, parent, x, y, w, h)->AddComponent<engine::Image>();
  image->SetColor(glm::vec4(0.0f));  // nothing until the team's flag is in
  image->raycastTarget = false;
  return image;
}

TeamBadges* Badges(GameObject* go) {
  // A second call on the same object returns the component found there, so names and flags from
  // several parts of a panel gather in one place.
  auto* badges = go->GetComponent<TeamBadges>();
  return badges ? badges : go->AddComponent<TeamBadges>();
}

void AddBadges(TeamBadges* badges, engine::Text* const names[2], engine::Image* const flags[2]) {
  for (int s = 0; s < 2; ++s) {
    if (names[s]) badges->names.push_back({names[s], s == 0});
    if (flags[s]) badges->flags.push_back({flags[s], s == 0});
  }
}

HudPlacement* Placed(GameObject* go, glm::vec2 size) {
  auto* placement = go->AddComponent<HudPlacement>();
  // Looks the rectangle up now, so `go` needs its RectTransform before this call.
  placement->rect = go->GetComponent<engine::RectTransform>();
  placement->size = size;
  return placement;
}

}  // namespace game::hud
