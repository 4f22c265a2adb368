/*
 * Assembles each control as a small tree of objects: a root of the asked size that carries the
 * control's component and takes its touches, with child objects for the pictures and captions.
 * Make gives a child a fixed size and Stretched ties it to its parent's, then Picture and Caption
 * add what is seen. Where a control has to drive its parts, such as a knob, a check mark or a
 * caret, they are handed to its component through setters once they exist.
 */
#include "engine/ui/DefaultControls.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiStyle.h"

namespace engine::ui_controls {
namespace {

using namespace ui_style;

// The RectTransform goes on here, so callers can fetch it with GetComponent and move the anchors
// without a null check.
GameObject* Make(const std::string& name, Transform* parent, glm::vec2 size) {
  GameObject* go = GameObject::Create(name, parent);
  go->AddComponent<RectTransform>()->sizeDelta = size;
  return go;
}

// Fills its parent, less `inset` reference pixels each side.
GameObject* Stretched(const std::string& name, Transform* parent, glm::vec2 inset = glm::vec2(0.0f)) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rect = go->AddComponent<RectTransform>();
  rect->anchorMin = {0.0f, 0.0f};
  rect->anchorMax = {1.0f, 1.0f};
  // With the anchors on the parent's corners, sizeDelta is the difference from the parent's size,
  // and the inset counts twice. The button caption's inset of 12 x 4 gives -24 x -8, so a 320 x 96
  // button leaves it 296 x 88.
  rect->sizeDelta = -2.0f * inset;
  return go;
}

// Parts inside a control pass false for `takesTouches`, which leaves the touch to the picture on
// the control's root.
Image* Picture(GameObject* go, const glm::vec4& color, bool takesTouches, float radius = kCornerRadius) {
  auto* image = go->AddComponent<Image>();
  image->SetColor(color);
  image->raycastTarget = takesTouches;
  image->cornerRadius = radius;
  return image;
}

// Invisible, but it takes the touches meant for the control.
void TouchArea(GameObject* go) { Picture(go, glm::vec4(0.0f), true); }

Text* Caption(GameObject* go, const std::string& text, int size, TextAnchor alignment) {
  auto* t = go->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetAlignment(alignment);
  return t;
}

}  // namespace

GameObject* CreatePanel(Transform* parent, const std::string& name, glm::vec2 size) {
  GameObject* go = Make(name, parent, size);
  Picture(go, kPanel, true);
  return go;
}

GameObject* CreateLabel(Transform* parent, const std::string& text, glm::vec2 size, int fontSize) {
  GameObject* go = Make("Label", parent, size);
  Caption(go, text, fontSize, TextAnchor::MiddleLeft);
  return go;
}

Button* CreateButton(Transform* parent, const std::string& caption, glm::vec2 size) {
  return AddButton(Make("Button", parent, size), caption, kBodyTextSize + 4);
}

// Adds to `go` itself and creates only the caption's object, so `go` needs a rectangle already and
// should not have a picture or a button yet.
Button* AddButton(GameObject* go, const std::string& caption, int fontSize, Text** captionOut) {
  Picture(go, kAccent, true);
  auto* button = go->AddComponent<Button>();
  Text* text = Caption(Stretched("Text", &go->transform(), {12.0f, 4.0f}), caption, fontSize, TextAnchor::MiddleCenter);
  if (captionOut) *captionOut = text;
  return button;
}

Slider* CreateSlider(Transform* parent, glm::vec2 size) {
  GameObject* go = Make("Slider", parent, size);
  TouchArea(go);
  auto* slider = go->AddComponent<Slider>();
  // The track and its fill share a thin bar across the middle.
  const auto bar = [&](const std::string& name, const glm::vec4& color) {
    GameObject* b = GameObject::Create(name, &go->transform());
    auto* rect = b->AddComponent<RectTransform>();
    // Both anchors sit at half height, so the bar is as wide as the slider but keeps kTrackHeight
    // however tall the touch area is.
    rect->anchorMin = {0.0f, 0.5f};
    rect->anchorMax = {1.0f, 0.5f};
    rect->sizeDelta = {0.0f, kTrackHeight};
    // A radius of half the height rounds the ends fully; the same rule makes the square handle
    // below a circle.
    Picture(b, color, false, kTrackHeight * 0.5f);
    return b;
  };
  bar("Background", kWell);
  bar("Fill", kAccent);
  GameObject* handle = Make("Handle", &go->transform(), {kHandleSize, kHandleSize});
  auto* knob = Picture(handle, kHandle, false, kHandleSize * 0.5f);
  slider->SetTargetGraphic(knob);
  slider->SetHandleRect(handle->GetComponent<RectTransform>());
  return slider;
}

Toggle* CreateToggle(Transform* parent, const std::string& label, glm::vec2 size) {
  GameObject* go = Make("Toggle", parent, size);
  TouchArea(go);
  auto* toggle = go->AddComponent<Toggle>();
  GameObject* box = Make("Background", &go->transform(), {kCheckBoxSize, kCheckBoxSize});
  auto* boxRect = box->GetComponent<RectTransform>();
  // Anchor and pivot are both the middle of the left edge, so the x position is simply the gap
  // between the row's edge and the box.
  boxRect->anchorMin = boxRect->anchorMax = {0.0f, 0.5f};
  boxRect->pivot = {0.0f, 0.5f};
  boxRect->anchoredPosition = {kSpacing, 0.0f};
  toggle->SetTargetGraphic(Picture(box, kWell, false, 12.0f));
  // 20 less than the box leaves a rim of 10 on each side of the mark.
  GameObject* check = Make("Checkmark", &box->transform(), {kCheckBoxSize - 20.0f, kCheckBoxSize - 20.0f});
  toggle->SetGraphic(Picture(check, kAccent, false, 8.0f));
  GameObject* text = Stretched("Label", &go->transform());
  auto* textRect = text->GetComponent<RectTransform>();
  // Left of the text, the box and a gap.
  const float left = kSpacing * 2.0f + kCheckBoxSize;
  // Narrowing alone would take half of `left` from each side, so the label also moves right by
  // that half. If `left` were 100 in a row 480 wide, the label would be 380 wide, centred 50 to
  // the right, and span 100 to 480.
  textRect->sizeDelta = {-left, 0.0f};
  textRect->anchoredPosition = {left * 0.5f, 0.0f};
  Caption(text, label, kBodyTextSize, TextAnchor::MiddleLeft);
  return toggle;
}

InputField* CreateInputField(Transform* parent, const std::string& placeholder, glm::vec2 size) {
  GameObject* go = Make("InputField", parent, size);
  auto* field = go->AddComponent<InputField>();
  field->SetTargetGraphic(Picture(go, kWell, true));
  GameObject* area = Stretched("Text Area", &go->transform(), {20.0f, 8.0f});
  // The texts below overflow instead of wrapping, to stay on one line; this mask cuts off what
  // runs past the field.
  area->AddComponent<RectMask2D>();
  Text* hint = Caption(Stretched("Placeholder", &area->transform()), placeholder, kBodyTextSize,
                       TextAnchor::MiddleLeft);
  hint->SetColor(kTextDim);
  hint->horizontalOverflow = HorizontalWrapMode::Overflow;
  hint->fontStyle = FontStyle::Regular;
  GameObject* textObject = Stretched("Text", &area->transform());
  Text* text = Caption(textObject, "", kBodyTextSize, TextAnchor::MiddleLeft);
  text->horizontalOverflow = HorizontalWrapMode::Overflow;
  text->fontStyle = FontStyle::Regular;  // the caret is placed by the regular face
  // A child of the text's object, anchored at its left edge, so that an x position for the caret
  // is measured from where the text area starts.
  GameObject* caret = Make("Caret", &textObject->transform(), {kCaretWidth, kBodyTextSize * 1.3f});
  auto* caretRect = caret->GetComponent<RectTransform>();
  caretRect->anchorMin = caretRect->anchorMax = {0.0f, 0.5f};
  caretRect->pivot = {0.0f, 0.5f};
  auto* caretImage = Picture(caret, kText, false, 0.0f);
  field->SetTextComponent(text);
  field->SetPlaceholder(hint);
  field->SetCaret(caretImage);
  return field;
}

ScrollRect* CreateScrollView(Transform* parent, glm::vec2 size) {
  GameObject* go = Make("Scroll View", parent, size);
  Picture(go, kPanel, true);
  auto* scroll = go->AddComponent<ScrollRect>();
  // Rows only stack downwards, so the list moves up and down alone.
  scroll->horizontal = false;
  GameObject* viewport = Stretched("Viewport", &go->transform(), {kSpacing, kSpacing});
  viewport->AddComponent<RectMask2D>();
  TouchArea(viewport);  // a drag between rows still scrolls
  GameObject* content = GameObject::Create("Content", &viewport->transform());
  auto* rect = content->AddComponent<RectTransform>();
  // Hangs from the viewport's top edge at full width. With the pivot at the top too, a change of
  // height moves only the bottom edge, and the first row stays put as rows are added.
  rect->anchorMin = {0.0f, 1.0f};
  rect->anchorMax = {1.0f, 1.0f};
  rect->pivot = {0.5f, 1.0f};
  rect->sizeDelta = {0.0f, 0.0f};
  auto* list = content->AddComponent<VerticalLayoutGroup>();
  list->spacing = kSpacing * 0.5f;
  list->childForceExpandWidth = true;
  // The content starts with no height of its own and relies on the layout group to give it one
  // from its rows.
  list->resizeToFit = true;
  scroll->SetViewport(viewport->GetComponent<RectTransform>());
  scroll->SetContent(rect);
  return scroll;
}

}  // namespace engine::ui_controls
