#pragma once
// The one way a screen is built: widget trees in the house look (the palette,
// the font and the 96 px touch targets of UiStyle.h), each placed by a
// `Place` in its parent's rectangle, and clicks bound to an owner that may
// die first. Sizes and positions are reference pixels of the 720x1280 canvas,
// y up, positions from the anchor.
//
//   using namespace engine::ui;
//   GameObject* panel = CreatePanel(canvas, "Pause", Place::Centre({0, 0}, {520, 420}));
//   Button* resume = CreateButton(&panel->transform(), "Resume", Place::Centre({0, 10}, {360, 96}),
//   "RESUME"); OnClick(resume, toggle, &ToggleMenu::Resume);
//
// A widget's children come in a fixed order, which screens and tests may
// rely on: a button's caption ("Text") is its last child.
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiStyle.h"

namespace engine {

class Image;
class InputField;
class RectTransform;
class ScrollRect;
class Slider;
class Toggle;
class Transform;

namespace ui {

// Points of a parent's rectangle, (0, 0) bottom left to (1, 1) top right.
namespace anchor {
inline constexpr glm::vec2 kCentre{0.5f, 0.5f};
inline constexpr glm::vec2 kTop{0.5f, 1.0f};
inline constexpr glm::vec2 kBottom{0.5f, 0.0f};
inline constexpr glm::vec2 kLeft{0.0f, 0.5f};
inline constexpr glm::vec2 kRight{1.0f, 0.5f};
inline constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
inline constexpr glm::vec2 kTopRight{1.0f, 1.0f};
inline constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};
inline constexpr glm::vec2 kBottomRight{1.0f, 0.0f};
}  // namespace anchor

// Where a widget lies in its parent: a RectTransform's fields, with the
// shapes screens use named. Under the canvas the parent's edges are the
// screen's; under CreateSafeArea they are the safe area's.
struct Place {
  glm::vec2 anchorMin = anchor::kCentre;
  glm::vec2 anchorMax = anchor::kCentre;
  glm::vec2 pivot = anchor::kCentre;
  glm::vec2 position{0.0f};
  glm::vec2 size{100.0f, 100.0f};

  // Centred on a point of the parent, moved by `position`.
  static Place At(glm::vec2 point, glm::vec2 position, glm::vec2 size);
  static Place Centre(glm::vec2 position, glm::vec2 size) { return At(anchor::kCentre, position, size); }
  // Centred in the parent, `size` big.
  static Place Sized(glm::vec2 size) { return At(anchor::kCentre, {0.0f, 0.0f}, size); }
  // Its pivot on a point of the parent: an edge or a corner of a widget
  // kept on an edge or a corner of the screen.
  static Place Pinned(glm::vec2 point, glm::vec2 pivot, glm::vec2 position, glm::vec2 size);
  // Stretched between two points of the parent, `size` wider and taller
  // than the span between them (a bar across the top: {0, 1} to {1, 1}).
  static Place Span(glm::vec2 from, glm::vec2 to, glm::vec2 position, glm::vec2 size);
  // The whole parent, less `inset` each side.
  static Place Fill(glm::vec2 inset = glm::vec2(0.0f));
  // As a layout is drawn on paper: x from the parent's left edge, y down
  // from its top edge, the widget's own top left corner there.
  static Place FromTopLeft(float x, float y, float width, float height);

  void ApplyTo(RectTransform& rect) const;
};

// Equal cells in rows and columns, centred in the parent; cell 0 is the top
// left, then along the row. `step` is from one cell's centre to the next.
struct Grid {
  int columns = 1;
  int rows = 1;
  glm::vec2 cell{300.0f, 96.0f};
  glm::vec2 step{320.0f, 108.0f};
  Place Cell(int index) const;
};

// A flat picture with no texture: the style's rounded panel by default.
struct Look {
  glm::vec4 color = ui_style::kPanel;
  float radius = ui_style::kCornerRadius;
  bool touches = true;  // takes the touches over it, so nothing under it gets them
};

struct TextStyle {
  int size = ui_style::kBodyTextSize;
  TextAnchor align = TextAnchor::MiddleCenter;
  FontStyle font = FontStyle::Auto;
  bool wrap = true;  // false: one line, however long
  int shrinkTo = 0;  // above 0: a text too big for its rectangle shrinks, down to this size
  glm::vec4 color = ui_style::kText;
};

// Accent: the action to take. Secondary: the other choices beside it, a
// lighter panel. Warning: what cannot be undone.
enum class Tone { Accent, Secondary, Warning };
struct ButtonStyle {
  int textSize = ui_style::kBodyTextSize + 4;
  int shrinkTo = 0;  // as TextStyle::shrinkTo, for long captions
  Tone tone = Tone::Accent;
};

// --- Plain pieces ------------------------------------------------------

// An empty widget: a rectangle to place others in.
GameObject* CreateBox(Transform* parent, const std::string& name, const Place& place);
// A box with a backing.
GameObject* CreatePanel(Transform* parent, const std::string& name, const Place& place,
                        const Look& look = {});
Image* CreateImage(Transform* parent, const std::string& name, const Place& place, const Look& look = {});
Text* CreateLabel(Transform* parent, const std::string& name, const Place& place, const std::string& text,
                  const TextStyle& style = {});
// The same pieces on an object already placed.
Image* AddBacking(GameObject* go, const Look& look = {});
Text* AddText(GameObject* go, const std::string& text, const TextStyle& style = {});

// A full-screen box inset by the screen's safe area (Screen::safeInsets),
// following it as the screen turns. Put it right under a screen canvas.
GameObject* CreateSafeArea(Transform* canvas, const std::string& name = "SafeArea");

// --- Controls ----------------------------------------------------------

// A button with its caption filling it, less a margin.
Button* CreateButton(Transform* parent, const std::string& name, const Place& place,
                     const std::string& caption, const ButtonStyle& style = {});
Button* AddButton(GameObject* go, const std::string& caption, const ButtonStyle& style = {});
// The caption of a button made here.
Text* ButtonCaption(const Button* button);

// A check box and its label, the whole row a touch target.
Toggle* CreateToggle(Transform* parent, const std::string& name, const Place& place,
                     const std::string& label);
// A button that switches its toggle on, lit while the toggle is on: one
// choice of a row. Its caption is ButtonCaption of the Button beside it.
Toggle* CreateChoice(Transform* parent, const std::string& name, const Place& place,
                     const std::string& caption, const ButtonStyle& style = {});
// Choices side by side across `row`, left to right from `firstX` (the first
// one's centre), in one ToggleGroup on the row: one of them is on at a time.
struct ToggleRowLayout {
  float firstX = 0.0f;
  float width = 96.0f;
  float gap = 10.0f;
  float height = ui_style::kTouchTarget;
};
std::vector<Toggle*> CreateToggleRow(Transform* row, const std::vector<std::string>& names,
                                     const ToggleRowLayout& layout, const ButtonStyle& style = {});

// A track with a fill and a round knob; the whole height takes touches.
Slider* CreateSlider(Transform* parent, const std::string& name, const Place& place);
// A level shown, not dragged: a light fill ("Fill") over a dark track,
// unlike the buttons beside it. It takes no touches.
Slider* CreateLevelBar(Transform* parent, const std::string& name, const Place& place, float minValue,
                       float maxValue);
// A field to type into, at most `characterLimit` code points (0: no limit).
InputField* CreateInputField(Transform* parent, const std::string& name, const Place& place,
                             const std::string& placeholder, int characterLimit = 0);
// A panel with a clipped viewport; add rows under its content()
// ("Content"), which a VerticalLayoutGroup stacks and sizes.
ScrollRect* CreateScrollList(Transform* parent, const std::string& name, const Place& place);

// --- Clicks ------------------------------------------------------------

// Keeps the subscriptions of a button's clicks exactly as long as the
// button's object lives.
class ClickBindings : public Component {
 public:
  void Add(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }

 private:
  std::vector<Subscription> subscriptions_;
};

void KeepClick(Button* button, std::function<void()> call);

// At each click, `action` on `owner` with `args` (copied now): a member
// function or anything callable with `owner&` first. The owner is held
// weakly: once it is destroyed, the click calls nothing.
//
//   OnClick(back, &menu, &MainMenu::OnBackClick);
//   OnClick(side, &stats, &Game_Statistics::IndividualStats_Update, true);
//   OnClick(close, panel, [](GameObject& p) { p.SetActive(false); });
template <typename T, typename F, typename... A>
void OnClick(Button* button, T* owner, F action, A... args) {
  if (!button || !owner) return;
  Ref<T> ref(owner);
  KeepClick(button, [ref, action, args...] {
    if (T* t = ref.Get()) std::invoke(action, *t, args...);
  });
}

}  // namespace ui
}  // namespace engine
