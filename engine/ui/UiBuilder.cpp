/*
 * Builds ready-made interface pieces out of game objects and components. A Place holds the five
 * RectTransform values, CreateBox makes an object with them, and the other builders add pictures,
 * texts and controls to such boxes. The Create functions make a new child object, while the Add
 * functions dress an object that already exists. Composite controls then hand their parts to the
 * component that drives them, such as a slider's handle or a scroll list's content.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {
namespace {

using namespace ui_style;

// Keeps a choice's button lit while its toggle is on.
class ChoiceLook : public Component {
 public:
  // Needs a toggle that is not null, as it subscribes to it at once. The closing Refresh shows the
  // present state without waiting for a change.
  void Watch(Toggle* toggle, Button* button) {
    toggle_ = toggle;
    button_ = button;
    changed_ = toggle->onValueChanged.Subscribe([this](bool) { Refresh(); });
    Refresh();
  }
  void OnEnable() override { Refresh(); }
  void Start() override { Refresh(); }
  void Refresh() {
    // Refresh may be called before Watch has set the two references, and then there is nothing to
    // colour.
    if (!toggle_ || !button_) return;
    // Only the normal colour follows the toggle; the pressed and disabled colours stay as the
    // button's style set them.
    button_->colors.normal = toggle_->isOn() ? kAccent : kChoiceOff;
  }

 private:
  Ref<Toggle> toggle_;
  Ref<Button> button_;
  Subscription changed_;
};

// Invisible, but it takes the touches meant for the control.
void TouchArea(GameObject* go) { AddBacking(go, {.color = glm::vec4(0.0f)}); }

}  // namespace

// --- Places ------------------------------------------------------------

Place Place::At(glm::vec2 point, glm::vec2 position, glm::vec2 size) {
  return {point, point, anchor::kCentre, position, size};
}

Place Place::Pinned(glm::vec2 point, glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
  return {point, point, pivot, position, size};
}

// With anchors apart, size is added to the stretch between them: {0, 10} from the left to the
// right anchor means the parent's full width and a height of 10.
Place Place::Span(glm::vec2 from, glm::vec2 to, glm::vec2 position, glm::vec2 size) {
  return {from, to, anchor::kCentre, position, size};
}

// The inset is taken off both sides, hence the doubling: {12, 4} makes the widget 24 narrower and
// 8 lower than its parent, still centred.
Place Place::Fill(glm::vec2 inset) {
  return {anchor::kBottomLeft, anchor::kTopRight, anchor::kCentre, glm::vec2(0.0f), -2.0f * inset};
}

// Callers count y downwards from the parent's top edge, while anchored positions run upwards, so y
// changes sign.
Place Place::FromTopLeft(float x, float y, float width, float height) {
  return {anchor::kTopLeft, anchor::kTopLeft, anchor::kTopLeft, {x, -y}, {width, height}};
}

void Place::ApplyTo(RectTransform& rect) const {
  rect.anchorMin = anchorMin;
  rect.anchorMax = anchorMax;
  rect.pivot = pivot;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
}

// Cells run left to right, then down, around the parent's centre. With 3 columns and 2 rows, index
// 4 is column 1 of row 1 and lands at x 0 and half a step below the middle. A column count of zero
// or less is taken as 1, which avoids dividing by zero.
Place Grid::Cell(int index) const {
  const int c = columns > 0 ? columns : 1;
  const float column = static_cast<float>(index % c);
  const float row = static_cast<float>(index / c);
  const glm::vec2 middle(static_cast<float>(c - 1) * 0.5f, static_cast<float>(rows - 1) * 0.5f);
  return Place::Centre({(column - middle.x) * step.x, (middle.y - row) * step.y}, cell);
}

// --- Plain pieces ------------------------------------------------------

GameObject* CreateBox(Transform* parent, const std::string& name, const Place& place) {
  GameObject* go = GameObject::Create(name, parent);
  place.ApplyTo(*go->AddComponent<RectTransform>());
  return go;
}

GameObject* CreatePanel(Transform* parent, const std::string& name, const Place& place, const Look& look) {
  GameObject* go = CreateBox(parent, name, place);
  AddBacking(go, look);
  return go;
}

Image* CreateImage(Transform* parent, const std::string& name, const Place& place, const Look& look) {
  return AddBacking(CreateBox(parent, name, place), look);
}

Text* CreateLabel(Transform* parent, const std::string& name, const Place& place, const std::string& text,
                  const TextStyle& style) {
  return AddText(CreateBox(parent, name, place), text, style);
}

Image* AddBacking(GameObject* go, const Look& look) {
  auto* image = go->AddComponent<Image>();
  image->SetColor(look.color);
  image->cornerRadius = look.radius;
  image->raycastTarget = look.touches;
  return image;
}

Text* AddText(GameObject* go, const std::string& text, const TextStyle& style) {
  auto* t = go->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(style.size);
  t->SetAlignment(style.align);
  t->SetColor(style.color);
  t->fontStyle = style.font;
  t->horizontalOverflow = style.wrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
  // A shrinkTo of zero leaves best fit off. With size 32 and shrinkTo 20, the text may be drawn at
  // any size from 32 down to 20.
  if (style.shrinkTo > 0) {
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = style.shrinkTo;
    t->resizeTextMaxSize = style.size;
  }
  return t;
}

GameObject* CreateSafeArea(Transform* canvas, const std::string& name) {
  // Fill is only the starting place, as SafeArea overwrites all five layout values when it fits.
  GameObject* go = CreateBox(canvas, name, Place::Fill());
  go->AddComponent<SafeArea>();
  return go;
}

// --- Controls ----------------------------------------------------------

Button* CreateButton(Transform* parent, const std::string& name, const Place& place,
                     const std::string& caption, const ButtonStyle& style) {
  return AddButton(CreateBox(parent, name, place), caption, style);
}

Button* AddButton(GameObject* go, const std::string& caption, const ButtonStyle& style) {
  // The tone is not given to the picture here. It goes into the button's state colours below, and
  // a Primary look is simply their defaults.
  AddBacking(go, {.color = kAccent});
  auto* button = go->AddComponent<Button>();
  if (style.tone == Tone::Secondary) {
    button->colors.normal = kSecondary;
    button->colors.pressed = kSecondaryPressed;
  } else if (style.tone == Tone::Warning) {
    button->colors.normal = kWarning;
    // Darkens red, green and blue to 70 percent and keeps the alpha: a channel of 0.8 becomes
    // 0.56.
    button->colors.pressed = kWarning * glm::vec4(0.7f, 0.7f, 0.7f, 1.0f);
  }
  AddText(CreateBox(&go->transform(), "Text", Place::Fill({12.0f, 4.0f})), caption,
          {.size = style.textSize, .shrinkTo = style.shrinkTo});
  return button;
}

// Takes the last child for the caption, which holds for buttons from AddButton as long as nothing
// is added after its "Text" child. Returns null for a null button, one without children, or a last
// child that has no Text.
Text* ButtonCaption(const Button* button) {
  if (!button) return nullptr;
  const Transform& t = button->gameObject()->transform();
  if (t.childCount() == 0) return nullptr;
  return t.GetChild(t.childCount() - 1)->gameObject()->GetComponent<Text>();
}

Toggle* CreateToggle(Transform* parent, const std::string& name, const Place& place,
                     const std::string& label) {
  GameObject* go = CreateBox(parent, name, place);
  // The whole row takes the touch, so tapping the label works as well as tapping the box, whose
  // pictures take none.
  TouchArea(go);
  auto* toggle = go->AddComponent<Toggle>();
  Image* box =
      CreateImage(&go->transform(), "Background",
                  Place::Pinned(anchor::kLeft, anchor::kLeft, {kSpacing, 0.0f}, glm::vec2(kCheckBoxSize)),
                  {.color = kWell, .radius = 12.0f, .touches = false});
  toggle->SetTargetGraphic(box);
  toggle->SetGraphic(CreateImage(&box->gameObject()->transform(), "Checkmark",
                                 Place::Sized(glm::vec2(kCheckBoxSize - 20.0f)),
                                 {.color = kAccent, .radius = 8.0f, .touches = false}));
  // Left of the text, the box and a gap.
  const float left = kSpacing * 2.0f + kCheckBoxSize;
  Place text = Place::Fill();
  // The label gives up the box's room on its left only. If left were 80, the width shrinks by 80
  // and the centre moves 40 to the right, which leaves the right edge on the parent's.
  text.size = {-left, 0.0f};
  text.position = {left * 0.5f, 0.0f};
  CreateLabel(&go->transform(), "Label", text, label, {.align = TextAnchor::MiddleLeft});
  return toggle;
}

Toggle* CreateChoice(Transform* parent, const std::string& name, const Place& place,
                     const std::string& caption, const ButtonStyle& style) {
  Button* button = CreateButton(parent, name, place, caption, style);
  GameObject* go = button->gameObject();
  auto* toggle = go->AddComponent<Toggle>();
  go->AddComponent<ChoiceLook>()->Watch(toggle, button);
  // Asks for on rather than flipping, since a choice is left by picking another one. The toggle's
  // own interactable flag is checked here because the click comes from the button.
  OnClick(button, toggle, [](Toggle& t) {
    if (t.interactable) t.SetIsOn(true);
  });
  return toggle;
}

std::vector<Toggle*> CreateToggleRow(Transform* row, const std::vector<std::string>& names,
                                     const ToggleRowLayout& layout, const ButtonStyle& style) {
  auto* group = row->gameObject()->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  // firstX is the centre of the first choice, not its left edge. With width 100, gap 20 and firstX
  // -120, three choices are centred at -120, 0 and 120.
  const float step = layout.width + layout.gap;
  for (std::size_t i = 0; i < names.size(); ++i) {
    Toggle* toggle = CreateChoice(
        row, names[i],
        Place::Centre({layout.firstX + step * static_cast<float>(i), 0.0f}, {layout.width, layout.height}),
        "", style);
    group->Register(toggle);
    toggles.push_back(toggle);
  }
  // Same order as names, so an index into one fits the other.
  return toggles;
}

Slider* CreateSlider(Transform* parent, const std::string& name, const Place& place) {
  GameObject* go = CreateBox(parent, name, place);
  TouchArea(go);
  auto* slider = go->AddComponent<Slider>();
  // The track and its fill share a thin bar across the middle.
  const Place bar = Place::Span(anchor::kLeft, anchor::kRight, {0.0f, 0.0f}, {0.0f, kTrackHeight});
  const float round = kTrackHeight * 0.5f;
  CreateImage(&go->transform(), "Background", bar, {.color = kWell, .radius = round, .touches = false});
  // Slider looks for its fill by the name "Fill", so renaming this child would break the link. The
  // handle is passed explicitly instead.
  CreateImage(&go->transform(), "Fill", bar, {.color = kAccent, .radius = round, .touches = false});
  Image* knob = CreateImage(&go->transform(), "Handle", Place::Sized(glm::vec2(kHandleSize)),
                            {.color = kHandle, .radius = kHandleSize * 0.5f, .touches = false});
  // The knob has two jobs: it shows the pressed and disabled colours, and it rides along the
  // track.
  slider->SetTargetGraphic(knob);
  slider->SetHandleRect(knob->gameObject()->GetComponent<RectTransform>());
  return slider;
}

Slider* CreateLevelBar(Transform* parent, const std::string& name, const Place& place, float minValue,
                       float maxValue) {
  GameObject* go = CreateBox(parent, name, place);
  // Neither the track nor the fill takes touches, so the bar displays a value without catching a
  // finger.
  AddBacking(go, {.color = kLevelTrack, .touches = false});
  auto* slider = go->AddComponent<Slider>();
  slider->minValue = minValue;
  slider->maxValue = maxValue;
  Image* fill = CreateImage(&go->transform(), "Fill", Place::Fill(), {.color = kLevelFill, .touches = false});
  fill->type = ImageType::Filled;
  return slider;
}

InputField* CreateInputField(Transform* parent, const std::string& name, const Place& place,
                             const std::string& placeholder, int characterLimit) {
  GameObject* go = CreateBox(parent, name, place);
  auto* field = go->AddComponent<InputField>();
  field->characterLimit = characterLimit;
  field->SetTargetGraphic(AddBacking(go, {.color = kWell}));
  GameObject* area = CreateBox(&go->transform(), "Text Area", Place::Fill({20.0f, 8.0f}));
  // The mask sits on an inner area rather than the field itself, so long text is cut at the
  // padding and the backing stays whole.
  area->AddComponent<RectMask2D>();
  // The caret is placed by the regular face.
  const TextStyle line{.align = TextAnchor::MiddleLeft, .font = FontStyle::Regular, .wrap = false};
  // The hint differs from the typed text in colour alone, so both start at the same spot.
  TextStyle hintStyle = line;
  hintStyle.color = kTextDim;
  Text* hint = CreateLabel(&area->transform(), "Placeholder", Place::Fill(), placeholder, hintStyle);
  Text* text = CreateLabel(&area->transform(), "Text", Place::Fill(), "", line);
  // A child of the text, so it shares the text's coordinates and is clipped with it. The left
  // pivot makes its x the caret's left edge, and its height is 1.3 times the body size: 39 for a
  // size of 30.
  Image* caret = CreateImage(&text->gameObject()->transform(), "Caret",
                             Place::Pinned(anchor::kLeft, anchor::kLeft, {0.0f, 0.0f},
                                           {kCaretWidth, static_cast<float>(kBodyTextSize) * 1.3f}),
                             {.color = kText, .radius = 0.0f, .touches = false});
  field->SetTextComponent(text);
  field->SetPlaceholder(hint);
  field->SetCaret(caret);
  return field;
}

ScrollRect* CreateScrollList(Transform* parent, const std::string& name, const Place& place) {
  GameObject* go = CreatePanel(parent, name, place);
  auto* scroll = go->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  GameObject* viewport = CreateBox(&go->transform(), "Viewport", Place::Fill({kSpacing, kSpacing}));
  viewport->AddComponent<RectMask2D>();
  TouchArea(viewport);  // a drag between rows still scrolls
  // Stretches across the viewport's top with no height of its own; the layout group's resizeToFit
  // gives it the height of its rows.
  GameObject* content =
      CreateBox(&viewport->transform(), "Content",
                Place::Span(anchor::kTopLeft, anchor::kTopRight, {0.0f, 0.0f}, {0.0f, 0.0f}));
  auto* rect = content->GetComponent<RectTransform>();
  // Span sets a centre pivot, about which a growing list would spread both up and down. Pivoted at
  // the top, it keeps its first row in place and grows downwards.
  rect->pivot = anchor::kTop;
  auto* list = content->AddComponent<VerticalLayoutGroup>();
  list->spacing = kSpacing * 0.5f;
  list->childForceExpandWidth = true;
  list->resizeToFit = true;
  scroll->SetViewport(viewport->GetComponent<RectTransform>());
  scroll->SetContent(rect);
  return scroll;
}

// --- Clicks ------------------------------------------------------------

void KeepClick(Button* button, std::function<void()> call) {
  if (!button || !call) return;
  GameObject* owner = button->gameObject();
  auto* bindings = owner->GetComponent<ClickBindings>();
  // One ClickBindings serves all of a button's clicks. A further call subscribes in addition to
  // the earlier ones, so binding the same function twice subscribes it twice.
  if (!bindings) bindings = owner->AddComponent<ClickBindings>();
  bindings->Add(button->onClick.Subscribe(std::move(call)));
}

}  // namespace engine::ui
