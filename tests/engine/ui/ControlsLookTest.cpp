/*
 * Draws UI controls into a picture in memory and compares single pixels with the style's colours.
 * The first suite puts the controls on one settings panel, in portrait and in landscape, and also
 * saves the picture as a PNG; the second draws one control at a time in a given state. Both follow
 * the same path: create the controls, run a frame so that layout and state take effect, build the
 * draw list, rasterise it, and use ScreenRect to find where to look.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "UiEventTestUtil.h"
#include "UiRaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"

namespace {

namespace ui = engine::ui;

// Every control on one settings panel, as a player would see it; saved as a
// picture for a look (portrait and landscape).
class ControlsLookTest : public uitest::UiEventFixture, public ::testing::WithParamInterface<glm::vec2> {
 protected:
  // One column on a portrait screen; two side by side on a landscape one.
  void BuildPanel(bool landscape) {
    engine::GameObject* panel =
        ui::CreatePanel(canvas->transform(), "Panel",
                        ui::Place::Sized(landscape ? glm::vec2(1220, 660) : glm::vec2(660, 1160)));
    // In portrait both names stay on the panel itself, so everything below lands in one column;
    // landscape replaces them with two child objects.
    engine::GameObject* left = panel;
    engine::GameObject* right = panel;
    if (landscape) {
      auto* columns = panel->AddComponent<engine::HorizontalLayoutGroup>();
      columns->padding = {20.0f, 20.0f, 20.0f, 20.0f};
      columns->spacing = 20.0f;
      left = engine::GameObject::Create("Left", &panel->transform());
      right = engine::GameObject::Create("Right", &panel->transform());
      // The columns fill the panel exactly: 20 + 580 + 20 + 580 + 20 = 1220 across and 20 + 620 +
      // 20 = 660 down.
      for (engine::GameObject* c : {left, right})
        c->AddComponent<engine::RectTransform>()->sizeDelta = {580, 620};
    }
    for (engine::GameObject* c : {left, right}) {
      auto* column = c->AddComponent<engine::VerticalLayoutGroup>();
      // In landscape the row around the columns already has a margin. In portrait the column
      // supplies it: 660 less 30 on each side leaves 600, the width of the title.
      column->padding =
          landscape ? engine::LayoutPadding{} : engine::LayoutPadding{30.0f, 30.0f, 30.0f, 30.0f};
      column->spacing = 16.0f;
      column->childAlignment = engine::TextAnchor::UpperCenter;
      column->childForceExpandWidth = true;
    }
    auto* title =
        ui::CreateLabel(&left->transform(), "Label", ui::Place::Sized({600, 64}), "Settings",
                        {.size = engine::ui_style::kTitleTextSize, .align = engine::TextAnchor::MiddleLeft});
    // Overrides the MiddleLeft given at creation, so the title ends up centred.
    title->GetComponent<engine::Text>()->SetAlignment(engine::TextAnchor::MiddleCenter);
    volume = ui::CreateSlider(&left->transform(), "Slider", ui::Place::Sized({600, 96}));
    // Away from both ends, so that there is fill to the left of the knob and bare track to the
    // right for the test to sample.
    volume->SetValue(0.65f);
    music = ui::CreateToggle(&left->transform(), "Toggle", ui::Place::Sized({480.0f, 96.0f}), "Music");
    music->SetIsOn(true);
    ui::CreateToggle(&left->transform(), "Toggle", ui::Place::Sized({480.0f, 96.0f}), "Vibration");
    name = ui::CreateInputField(&left->transform(), "InputField", ui::Place::Sized({480.0f, 96.0f}),
                                "Team name");
    ui::CreateInputField(&right->transform(), "InputField", ui::Place::Sized({480.0f, 96.0f}), "Coach");
    // Buttons in a row: normal, pressed, disabled.
    engine::GameObject* row = engine::GameObject::Create("Buttons", &right->transform());
    // Three buttons of 170 and two gaps of 12 take 534 of the 600, leaving 66 for
    // childForceExpandWidth.
    row->AddComponent<engine::RectTransform>()->sizeDelta = {600, 96};
    auto* line = row->AddComponent<engine::HorizontalLayoutGroup>();
    line->spacing = 12.0f;
    line->childForceExpandWidth = true;
    ui::CreateButton(&row->transform(), "Button", ui::Place::Sized({170, 96}), "PLAY");
    pressed = ui::CreateButton(&row->transform(), "Button", ui::Place::Sized({170, 96}), "SAVE");
    // Sets the pressed state directly, with no finger involved, so it is still there when the
    // picture is taken.
    pressed->SetPressed(true);
    ui::CreateButton(&row->transform(), "Button", ui::Place::Sized({170, 96}), "LOCKED")->interactable =
        false;
    scroll = ui::CreateScrollList(&right->transform(), "Scroll View",
                                  ui::Place::Sized({600, landscape ? 380.0f : 330.0f}));
    // Six rows of 96 come to 576 before any gaps, more than the 380 or 330 of the view, so some
    // rows must be clipped. The escaped bytes are a UTF-8 u with two dots; the escape ends at the
    // r because that is no hex digit.
    for (const char* team : {"Brazil", "Serbia", "Italy", "Japan", "T\xC3\xBCrkiye", "Poland"})
      ui::CreateButton(scroll->content()->transform(), "Button", ui::Place::Sized({0, 96}), team);
  }
  // Filled in by BuildPanel and null until then; the test uses them to find the controls it
  // samples.
  engine::Slider* volume = nullptr;
  engine::Toggle* music = nullptr;
  engine::InputField* name = nullptr;
  engine::Button* pressed = nullptr;
  engine::ScrollRect* scroll = nullptr;
};

TEST_P(ControlsLookTest, EveryControlReadsOnOnePanel) {
  const glm::vec2 screen = GetParam();
  // The screen size is set before anything is built, and the same size later goes to the draw list
  // and the raster, so layout and pixels agree.
  Screen(screen);
  BuildPanel(screen.x > screen.y);
  Frames(1);
  // The first field focused and typed into: its caret and focused look.
  Script("0.05 tap 100 100");
  // Typed text goes to a field only while it is focused, so this comes before TypeText, and the
  // frame after them lets the field take the text in.
  name->ActivateInputField();
  engine::Input::TypeText("Quenza Stars");
  Frames(1);

  engine::UiDrawList list;
  // Here ui is the fixture's member. In front of :: the same name means the namespace alias,
  // because lookup there passes over objects.
  ui.BuildDrawList(screen, glm::mat4(1.0f), list);
  const int w = static_cast<int>(screen.x), h = static_cast<int>(screen.y);
  // The backdrop's blue of 0.2 is used again in the last check, so the two have to change
  // together.
  const uitest::Picture pic = uitest::Rasterise(list, w, h, {0.85f, 0.45f, 0.2f, 1.0f});
  const auto dir = std::filesystem::temp_directory_path() / "quenza-ui";
  std::filesystem::create_directories(dir);
  // The size is part of the name, so the portrait and landscape runs do not overwrite each other:
  // controls-720x1280.png and controls-1280x720.png.
  const std::string file = "controls-" + std::to_string(w) + "x" + std::to_string(h) + ".png";
  EXPECT_TRUE(uitest::WritePng(pic, (dir / file).string()));

  engine::UiNode node;
  // The knob is white at its centre, the fill left of it accent, the track right of it the well.
  ASSERT_TRUE(events.ScreenRect(volume->handleRect()->gameObject(), node));
  // The same node is refilled for each control looked up, so every point has to be worked out
  // before the next ScreenRect call.
  const glm::vec2 knob = (node.min + node.max) * 0.5f;
  const auto at = [&](glm::vec2 p) { return pic.at(static_cast<int>(p.x), static_cast<int>(p.y)); };
  EXPECT_NEAR(at(knob).r, 1.0f, 0.02f);
  // Turns canvas units into screen pixels, so the offsets below hit the same part of a control on
  // both screens.
  const float scale = engine::CanvasScaleFactor(screen);
  const glm::vec4 fill = at(knob - glm::vec2(60.0f * scale, 0.0f));
  EXPECT_NEAR(fill.b, engine::ui_style::kAccent.b, 0.02f);
  const glm::vec4 track = at(knob + glm::vec2(60.0f * scale, 0.0f));
  EXPECT_NEAR(track.b, engine::ui_style::kWell.b, 0.02f);
  // The pressed button is the darker accent.
  ASSERT_TRUE(events.ScreenRect(pressed->gameObject(), node));
  EXPECT_NEAR(at(glm::vec2(node.min.x + 12.0f * scale, (node.min.y + node.max.y) * 0.5f)).b,
              engine::ui_style::kAccentPressed.b, 0.02f);
  // Nothing of the list shows below its view.
  ASSERT_TRUE(events.ScreenRect(scroll->gameObject(), node));
  // Screen y grows downwards, so this point is 6 units under the view's bottom edge, where an
  // unclipped row would show.
  const glm::vec4 below = at(glm::vec2((node.min.x + node.max.x) * 0.5f, node.max.y + 6.0f * scale));
  // The panel's blue blended over the backdrop's: the panel counts by its alpha and the 0.2 by the
  // rest, so an opaque panel would leave just its own blue.
  EXPECT_NEAR(
      below.b,
      engine::ui_style::kPanel.b * engine::ui_style::kPanel.a + 0.2f * (1 - engine::ui_style::kPanel.a),
      0.03f);
}

INSTANTIATE_TEST_SUITE_P(Screens, ControlsLookTest,
                         ::testing::Values(glm::vec2(720, 1280), glm::vec2(1280, 720)),
                         [](const auto& p) { return p.param.x < p.param.y ? "Portrait" : "Landscape"; });

}  // namespace

namespace {

// Each control's picture in each state: the colour at its target graphic's
// left edge, half way down, over black.
using namespace engine::ui_style;
enum class Kind { Button, Slider, Toggle, InputField };
enum class State { Normal, Pressed, Disabled, Focused };
// One control in one state. The expected colour keeps its alpha, which the test multiplies in
// before comparing.
struct StateCase {
  std::string name;
  Kind kind;
  State state;
  glm::vec4 expected;
};

class ControlStateLookTest : public uitest::UiEventFixture,
                             public ::testing::WithParamInterface<StateCase> {};

TEST_P(ControlStateLookTest, EachStateHasItsLook) {
  const StateCase& c = GetParam();
  engine::Selectable* control = nullptr;
  engine::Image* picture = nullptr;
  switch (c.kind) {
    case Kind::Button:
      control = ui::CreateButton(canvas->transform(), "Button", ui::Place::Sized({320.0f, 96.0f}), "OK");
      // The button is sampled on its own Image; the other kinds are sampled on their target
      // graphic, which may sit on a child object.
      picture = control->GetComponent<engine::Image>();
      break;
    case Kind::Slider:
      control = ui::CreateSlider(canvas->transform(), "Slider", ui::Place::Sized({480.0f, 96.0f}));
      picture = control->targetGraphic();
      break;
    case Kind::Toggle:
      control = ui::CreateToggle(canvas->transform(), "Toggle", ui::Place::Sized({480.0f, 96.0f}), "Music");
      picture = control->targetGraphic();
      break;
    case Kind::InputField:
      control =
          ui::CreateInputField(canvas->transform(), "InputField", ui::Place::Sized({480.0f, 96.0f}), "Name");
      picture = control->targetGraphic();
      break;
  }
  ASSERT_NE(picture, nullptr);
  if (c.state == State::Pressed) control->SetPressed(true);
  if (c.state == State::Disabled) control->interactable = false;
  // The cast is valid only because the case list pairs Focused with InputField alone; any other
  // kind would be cast to a type it is not.
  if (c.state == State::Focused) static_cast<engine::InputField*>(control)->ActivateInputField();
  Frames(1);
  engine::UiNode node;
  ASSERT_TRUE(events.ScreenRect(picture->gameObject(), node));
  engine::UiDrawList list;
  ui.BuildDrawList(kPortrait, glm::mat4(1.0f), list);
  // Over black a blended colour is simply the colour times its alpha, which is what the expected
  // value below relies on.
  const uitest::Picture pic = uitest::Rasterise(list, 720, 1280, {0, 0, 0, 1});
  // Pressed buttons sink: look inside the drawn rectangle, not the hit one.
  const glm::vec2 centre = (node.min + node.max) * 0.5f;
  // A quarter of the way from the left edge to the centre, plus 4 pixels. A 320 wide button
  // centred on the 720 wide screen starts at 200, so the probe is at 200 + 40 + 4 = 244.
  const glm::vec2 probe{node.min.x + (centre.x - node.min.x) * 0.25f + 4.0f, centre.y};
  const glm::vec4 got = pic.at(static_cast<int>(probe.x), static_cast<int>(probe.y));
  // A disabled control dims what it holds: a knob or box under it too.
  const bool held = picture->gameObject() != control->gameObject();
  // The extra dimming applies only when the sampled graphic is on another object than the control
  // and the control is disabled; otherwise the factor is 1.
  const float alpha = c.expected.a * (held && c.state == State::Disabled ? kDisabledContentAlpha : 1.0f);
  const glm::vec3 want = glm::vec3(c.expected) * alpha;
  EXPECT_NEAR(got.r, want.r, 0.02f);
  EXPECT_NEAR(got.g, want.g, 0.02f);
  EXPECT_NEAR(got.b, want.b, 0.02f);
}

// Each control has its normal, pressed and disabled look, and only the field has a focused one.
// The names become test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    States, ControlStateLookTest,
    ::testing::Values(StateCase{"ButtonNormal", Kind::Button, State::Normal, kAccent},
                      StateCase{"ButtonPressed", Kind::Button, State::Pressed, kAccentPressed},
                      StateCase{"ButtonDisabled", Kind::Button, State::Disabled, kDisabled},
                      StateCase{"SliderNormal", Kind::Slider, State::Normal, kHandle},
                      StateCase{"SliderPressed", Kind::Slider, State::Pressed, kHandlePressed},
                      StateCase{"SliderDisabled", Kind::Slider, State::Disabled, kDisabled},
                      StateCase{"ToggleNormal", Kind::Toggle, State::Normal, kWell},
                      StateCase{"TogglePressed", Kind::Toggle, State::Pressed, kWellPressed},
                      StateCase{"ToggleDisabled", Kind::Toggle, State::Disabled, kDisabled},
                      StateCase{"FieldNormal", Kind::InputField, State::Normal, kWell},
                      StateCase{"FieldPressed", Kind::InputField, State::Pressed, kWellPressed},
                      StateCase{"FieldDisabled", Kind::InputField, State::Disabled, kDisabled},
                      StateCase{"FieldFocused", Kind::InputField, State::Focused, kWellFocused}),
    [](const auto& p) { return p.param.name; });

}  // namespace
