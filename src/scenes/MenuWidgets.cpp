/*
 * Makes the widgets that the menu screens are put together from. Box creates the object and its
 * rectangle, and the other makers add images, text or controls on top of it. Child order carries
 * meaning: a button's caption is its last child and its badge the first, and MakeToggle finds its
 * caption by that rule. Click actions are collected in one ClickBinding on the button's own
 * object.
 */
#include "scenes/MenuWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiStyle.h"
#include "match/ClickBinding.h"

namespace game::widgets {
namespace {

constexpr glm::vec4 kToggleOff{0.22f, 0.25f, 0.33f, 1.0f};
constexpr glm::vec4 kBarBack{0.16f, 0.18f, 0.24f, 1.0f};
constexpr glm::vec4 kBarFill{0.86f, 0.92f, 1.0f, 1.0f};
constexpr glm::vec4 kBadge{0.98f, 0.20f, 0.25f, 1.0f};

// Keeps a toggle's button lit while the toggle is on.
class ToggleLook : public engine::Component {
 public:
  // MakeToggle sets both fields after AddComponent has returned, so a callback that runs earlier
  // finds them null. OnEnable and Refresh check for that.
  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::Button> button;
  void OnEnable() override {
    // Subscribes once: later enables see an active subscription and only refresh the colour.
    if (toggle && !changed_.Active())
      changed_ = toggle->onValueChanged.Subscribe([this](bool) { Refresh(); });
    Refresh();
  }
  void Start() override { Refresh(); }
  // Changes only the normal colour; the pressed colour stays as the button has it.
  void Refresh() {
    if (!toggle || !button) return;
    button->colors.normal = toggle->isOn() ? engine::ui_style::kAccent : kToggleOff;
  }

 private:
  engine::Subscription changed_;
};

}  // namespace

// The pivot is the centre, so `position` is the offset of the box's centre from its anchor. A
// 96x96 box at {-56, -52} on the top right corner reaches from 8 to 104 left of the edge and from
// 4 to 100 below the top.
engine::GameObject* Box(const std::string& name, engine::Transform* parent, glm::vec2 position,
                        glm::vec2 size, Anchor anchor) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->anchorMin = anchor.min;
  rect->anchorMax = anchor.max;
  rect->pivot = {0.5f, 0.5f};
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return go;
}

engine::GameObject* FullScreen(const std::string& name, engine::Transform* parent) {
  // With stretched anchors the size is added to the parent's, so zero means exactly the parent's
  // size.
  return Box(name, parent, {0.0f, 0.0f}, {0.0f, 0.0f}, Anchor::Stretch());
}

engine::GameObject* Panel(const std::string& name, engine::Transform* parent, glm::vec2 position,
                          glm::vec2 size, Anchor anchor) {
  engine::GameObject* go = Box(name, parent, position, size, anchor);
  // No colour is set, so the image keeps its defaults; callers that want another colour fetch the
  // Image and change it.
  go->AddComponent<engine::Image>();
  return go;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, glm::vec2 position, glm::vec2 size,
                    const std::string& text, int fontSize, Anchor anchor) {
  engine::GameObject* go = Box(name, parent, position, size, anchor);
  auto* label = go->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  // The font size asked for is the upper limit; longer text shrinks toward body size.
  label->resizeTextForBestFit = true;
  label->resizeTextMinSize = engine::ui_style::kBodyTextSize;
  label->resizeTextMaxSize = fontSize;
  return label;
}

engine::Button* MakeButton(const std::string& name, engine::Transform* parent, glm::vec2 position,
                           const std::string& caption, ButtonOptions options) {
  engine::GameObject* go = Box(name, parent, position, options.size, options.anchor);
  engine::Text* text = nullptr;
  engine::Button* button = engine::ui_controls::AddButton(go, caption, 32, &text);
  // Long captions shrink to fit, down to body size.
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = engine::ui_style::kBodyTextSize;
  text->resizeTextMaxSize = 32;
  if (options.warning) {
    button->colors.normal = engine::ui_style::kWarning;
    // 70 percent of the warning colour, with alpha multiplied by 1 so the button does not turn
    // see-through when pressed.
    button->colors.pressed = engine::ui_style::kWarning * glm::vec4(0.7f, 0.7f, 0.7f, 1.0f);
  }
  // The badge lies flush in the top right corner: on a 300x96 button its centre is at {136, 34},
  // and half its 28 reaches {150, 48}. A radius of 14 makes it round. It starts hidden, and it
  // ignores touches so that they reach the button.
  if (options.badge) {
    engine::GameObject* badge =
        Box("NewBadge", &go->transform(), {options.size.x * 0.5f - 14.0f, options.size.y * 0.5f - 14.0f},
            {28.0f, 28.0f});
    auto* dot = badge->AddComponent<engine::Image>();
    dot->SetColor(kBadge);
    dot->cornerRadius = 14.0f;
    dot->raycastTarget = false;
    badge->SetActive(false);
    // The menu finds a button's badge as its first child.
    badge->transform().SetSiblingIndex(0);
  }
  return button;
}

// A null button or an empty action is ignored. Further calls on the same button add actions beside
// the earlier ones, because the binding is reused.
void OnClick(engine::Button* button, std::function<void()> action) {
  if (!button || !action) return;
  engine::GameObject* owner = button->gameObject();
  ClickBinding* binding = owner->GetComponent<ClickBinding>();
  if (!binding) binding = owner->AddComponent<ClickBinding>();
  binding->Add(button->onClick.Subscribe(std::move(action)));
}

engine::Toggle* MakeToggle(const std::string& name, engine::Transform* parent, glm::vec2 position,
                           glm::vec2 size, engine::Text** label) {
  engine::Button* button = MakeButton(name, parent, position, "", {size});
  engine::GameObject* go = button->gameObject();
  auto* toggle = go->AddComponent<engine::Toggle>();
  auto* look = go->AddComponent<ToggleLook>();
  look->toggle = toggle;
  look->button = button;
  engine::Ref<engine::Toggle> ref(toggle);
  // A click only ever switches on, so tapping a lit toggle leaves it lit. Switching the others off
  // is left to the group the caller registers it with.
  OnClick(button, [ref] {
    if (engine::Toggle* t = ref.Get(); t && t->interactable) t->SetIsOn(true);
  });
  // MakeButton keeps the caption as the last child, which is what this lookup relies on. Callers
  // may pass null if they do not need it.
  if (label)
    *label = go->transform()
                 .GetChild(go->transform().childCount() - 1)
                 ->gameObject()
                 ->GetComponent<engine::Text>();
  return toggle;
}

engine::Slider* MakeLevelBar(const std::string& name, engine::Transform* parent, glm::vec2 position,
                             glm::vec2 size, float minValue, float maxValue) {
  engine::GameObject* go = Box(name, parent, position, size);
  auto* back = go->AddComponent<engine::Image>();
  back->SetColor(kBarBack);
  // Neither the track nor the fill takes touches: the bar only shows a level.
  back->raycastTarget = false;
  auto* slider = go->AddComponent<engine::Slider>();
  slider->minValue = minValue;
  slider->maxValue = maxValue;
  // The slider gets no pointer to this child here, and the header refers to it by the name "Fill",
  // so keep the name.
  engine::GameObject* fill = FullScreen("Fill", &go->transform());
  auto* fillImage = fill->AddComponent<engine::Image>();
  // A level, not a control: light on a dark track, unlike the buttons beside it.
  fillImage->SetColor(kBarFill);
  fillImage->type = engine::ImageType::Filled;
  fillImage->raycastTarget = false;
  return slider;
}

}  // namespace game::widgets
