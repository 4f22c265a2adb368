#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiEventTestUtil.h"
#include "engine/input/Input.h"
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

using engine::Input;
namespace ui = engine::ui;

class ControlsTest : public uitest::UiEventFixture {
 protected:
  // Puts a control's centre at (x, y) from the top left of the portrait screen.
  template <typename T>
  T* At(T* control, glm::vec2 at) {
    control->template GetComponent<engine::RectTransform>()->anchoredPosition = {at.x - 360.0f,
                                                                                 640.0f - at.y};
    return control;
  }
  std::vector<engine::Subscription> subscriptions;
};

TEST_F(ControlsTest, ASliderFollowsTheFingerInWholeNumbers) {
  // 480 wide, centred: its track runs from x 120 to 600.
  engine::Slider* slider = ui::CreateSlider(canvas->transform(), "Slider", ui::Place::Sized({480.0f, 96.0f}));
  slider->minValue = 0.0f;
  slider->maxValue = 10.0f;
  slider->wholeNumbers = true;
  std::vector<float> seen;
  subscriptions.push_back(slider->onValueChanged.Subscribe([&](float v) { seen.push_back(v); }));
  Script("0.1 drag 168 640 480 700 0.4\n1.0 tap 700 640");
  Frames(20);
  EXPECT_TRUE(slider->pressed());  // the knob shows it is held
  Frames(20);
  // 480 is three quarters along: 7.5 rounds to 8. The finger wandered down
  // off the track and still drove it.
  EXPECT_FLOAT_EQ(slider->value(), 8.0f);
  EXPECT_FALSE(slider->pressed());
  ASSERT_FALSE(seen.empty());
  EXPECT_FLOAT_EQ(seen.front(), 1.0f);  // the press itself set the value where it landed
  EXPECT_FLOAT_EQ(seen.back(), 8.0f);
  for (float v : seen) EXPECT_FLOAT_EQ(v, std::round(v));
  // The knob rides on the value.
  EXPECT_FLOAT_EQ(slider->handleRect()->anchorMin.x, 0.8f);
  Frames(30);                              // a tap past the right end: the maximum
  EXPECT_FLOAT_EQ(slider->value(), 8.0f);  // 700 is beside the 480 px slider: nothing
  Script("0.1 tap 599 640");
  Frames(20);
  EXPECT_FLOAT_EQ(slider->value(), 10.0f);
}

TEST_F(ControlsTest, ASliderThatCannotBeUsedIgnoresTheFinger) {
  engine::Slider* slider = ui::CreateSlider(canvas->transform(), "Slider", ui::Place::Sized({480.0f, 96.0f}));
  slider->interactable = false;
  Script("0.1 drag 168 640 480 640 0.3");
  Frames(40);
  EXPECT_FLOAT_EQ(slider->value(), 0.0f);
}

TEST_F(ControlsTest, AToggleGroupKeepsOneOn) {
  auto* group = canvas->gameObject()->AddComponent<engine::ToggleGroup>();
  std::vector<engine::Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    engine::Toggle* t = At(ui::CreateToggle(canvas->transform(), "Toggle", ui::Place::Sized({480.0f, 96.0f}),
                                            "Option " + std::to_string(i)),
                           {360.0f, 400.0f + 150.0f * static_cast<float>(i)});
    t->SetGroup(group);
    toggles.push_back(t);
  }
  toggles[0]->SetIsOn(true);
  const auto on = [&] {
    std::string s;
    for (engine::Toggle* t : toggles) s += t->isOn() ? '1' : '0';
    return s;
  };
  EXPECT_EQ(on(), "100");
  Script("0.1 tap 360 550");  // the second
  Frames(20);
  EXPECT_EQ(on(), "010");
  EXPECT_EQ(group->ActiveToggle(), toggles[1]);
  // The check marks show which.
  EXPECT_FALSE(toggles[0]->graphic()->enabled());
  EXPECT_TRUE(toggles[1]->graphic()->enabled());
  Script("0.1 tap 360 550");  // the one on, again: it stays on
  Frames(20);
  EXPECT_EQ(on(), "010");
  group->allowSwitchOff = true;
  Script("0.1 tap 360 550");
  Frames(20);
  EXPECT_EQ(on(), "000");
  EXPECT_EQ(group->ActiveToggle(), nullptr);
}

TEST_F(ControlsTest, ALoneToggleFlipsOnEachTap) {
  engine::Toggle* t =
      ui::CreateToggle(canvas->transform(), "Toggle", ui::Place::Sized({480.0f, 96.0f}), "Music");
  std::vector<bool> seen;
  subscriptions.push_back(t->onValueChanged.Subscribe([&](bool v) { seen.push_back(v); }));
  Script("0.1 tap 200 640\n0.4 tap 500 640");  // the box, then the label: the whole row counts
  Frames(40);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(ControlsTest, AnInputFieldTakesTypingWhileFocused) {
  engine::InputField* field =
      ui::CreateInputField(canvas->transform(), "InputField", ui::Place::Sized({480.0f, 96.0f}), "Team name");
  field->characterLimit = 6;
  std::vector<std::string> ended;
  subscriptions.push_back(field->onEndEdit.Subscribe([&](const std::string& s) { ended.push_back(s); }));
  Input::TypeText("ignored");  // nothing is focused yet
  Frames(2);
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(field->placeholder()->enabled());

  Script("0.1 tap 360 640");
  Frames(12);
  ASSERT_TRUE(field->isFocused());
  EXPECT_TRUE(Input::textInputWanted());  // the on-screen keyboard is asked for
  EXPECT_TRUE(field->selected());

  Input::TypeText("Zo\xC3\xAB");
  Frames(1);
  EXPECT_EQ(field->text(), "Zo\xC3\xAB");
  EXPECT_EQ(field->textComponent()->text(), "Zo\xC3\xAB");
  EXPECT_FALSE(field->placeholder()->enabled());
  Input::PressKey(engine::Key::Backspace);  // takes the whole ë, both bytes
  Input::TypeText("e Blue Stars");          // past the limit of six
  Frames(1);
  EXPECT_EQ(field->text(), "Zoe Bl");
  // The caret stands after the text, further right than at the start.
  EXPECT_GT(field->caret()->GetComponent<engine::RectTransform>()->anchoredPosition.x, 60.0f);
  EXPECT_TRUE(ended.empty());

  Input::PressKey(engine::Key::Return);
  Frames(1);
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(Input::textInputWanted());
  EXPECT_EQ(ended, (std::vector<std::string>{"Zoe Bl"}));
  Input::TypeText("x");
  Frames(1);
  EXPECT_EQ(field->text(), "Zoe Bl");
}

TEST_F(ControlsTest, ATouchElsewhereEndsTheEdit) {
  engine::InputField* field =
      ui::CreateInputField(canvas->transform(), "InputField", ui::Place::Sized({480.0f, 96.0f}), "Name");
  std::vector<std::string> ended;
  subscriptions.push_back(field->onEndEdit.Subscribe([&](const std::string& s) { ended.push_back(s); }));
  Script("0.1 tap 360 640\n0.5 tap 360 1100");
  Frames(15);
  ASSERT_TRUE(field->isFocused());
  Input::TypeText("Ana");
  Frames(30);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
  EXPECT_EQ(ended, (std::vector<std::string>{"Ana"}));
}

TEST_F(ControlsTest, EscapeOrTheBackKeyClosesTheKeyboard) {
  engine::InputField* field =
      ui::CreateInputField(canvas->transform(), "InputField", ui::Place::Sized({480.0f, 96.0f}), "Name");
  int ended = 0;
  subscriptions.push_back(field->onEndEdit.Subscribe([&](const std::string&) { ++ended; }));
  Script("0.1 tap 360 640");
  Frames(15);
  ASSERT_TRUE(field->isFocused());
  Input::PressKey(engine::Key::Escape);
  Frames(1);
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(Input::textInputWanted());
  EXPECT_EQ(ended, 1);
}

TEST_F(ControlsTest, ALongTextSlidesLeftToKeepTheCaretInView) {
  engine::InputField* field =
      ui::CreateInputField(canvas->transform(), "InputField", ui::Place::Sized({480.0f, 96.0f}), "Name");
  Script("0.1 tap 360 640");
  Frames(15);
  ASSERT_TRUE(field->isFocused());
  Input::TypeText("Associazione Sportiva Pallavolo Quenza");
  Frames(1);
  auto* textRect = field->textComponent()->GetComponent<engine::RectTransform>();
  EXPECT_LT(textRect->anchoredPosition.x, -50.0f);
  engine::UiNode area, caret;
  ASSERT_TRUE(events.ScreenRect(textRect->transform()->parent()->gameObject(), area));
  ASSERT_TRUE(events.ScreenRect(field->caret()->gameObject(), caret));
  EXPECT_GE(caret.min.x, area.min.x);
  EXPECT_LE(caret.max.x, area.max.x + 0.5f);
  EXPECT_GT(caret.min.x, area.max.x - 20.0f);  // at the right end
}

TEST(LimitCodePoints, CutsWholeCharacters) {
  EXPECT_EQ(engine::LimitCodePoints("\xC4\x86iri\xC4\x87", 2), "\xC4\x86i");
  EXPECT_EQ(engine::LimitCodePoints("abc", 0), "abc");
  EXPECT_EQ(engine::LimitCodePoints("abc", 5), "abc");
}

class ScrollTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    // A 480 x 480 view (448 inside its margins) over 20 rows of 96 and 8 between.
    scroll = ui::CreateScrollList(canvas->transform(), "Scroll View", ui::Place::Sized({480.0f, 480.0f}));
    for (int i = 0; i < 20; ++i)
      ui::CreateButton(scroll->content()->transform(), "Button", ui::Place::Sized({320.0f, 96.0f}),
                       "Row " + std::to_string(i));
    Frames(1);
  }
  float contentY() const { return scroll->content()->anchoredPosition.y; }
  engine::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, AFlickGlidesOnAndSlowsToAStop) {
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1.0f);  // at the top
  Script("0.1 drag 360 800 360 600 0.1");                 // a quick flick up the screen
  Frames(14);
  const float released = contentY();
  EXPECT_GT(released, 150.0f);
  const float speed = scroll->velocity().y;
  EXPECT_GT(speed, 500.0f);
  Frames(30);
  EXPECT_GT(contentY(), released + 100.0f);  // it went on without the finger
  EXPECT_LT(scroll->velocity().y, speed * 0.7f);
  Frames(600);
  EXPECT_EQ(scroll->velocity(), glm::vec2(0.0f));
  const float rest = contentY();
  Frames(10);
  EXPECT_FLOAT_EQ(contentY(), rest);
  EXPECT_EQ(scroll->OutOfBounds(), glm::vec2(0.0f));
  EXPECT_LT(scroll->normalizedPosition().y, 1.0f);
}

TEST_F(ScrollTest, PulledPastTheTopItStretchesLessThanTheFingerAndSpringsBack) {
  Script("0.1 finger 1 down 360 500\n0.2 finger 1 move 360 700\n0.5 finger 1 up 360 700");
  Frames(20);
  // The content is pulled down (y up: negative) by less than the 200 px the finger went.
  EXPECT_LT(contentY(), -20.0f);
  EXPECT_GT(contentY(), -200.0f);
  EXPECT_NE(scroll->OutOfBounds().y, 0.0f);
  Frames(60);  // let go at 0.5 s, a second to settle
  EXPECT_NEAR(contentY(), 0.0f, 0.5f);
  EXPECT_EQ(scroll->OutOfBounds(), glm::vec2(0.0f));
}

TEST_F(ScrollTest, NormalizedPositionRunsFromTheBottomToTheTop) {
  // 20 rows of 96 with 19 gaps of 8: 2072 tall; the view 448.
  scroll->SetNormalizedPosition({0.0f, 0.0f});
  EXPECT_NEAR(contentY(), 2072.0f - 448.0f, 0.01f);
  EXPECT_NEAR(scroll->normalizedPosition().y, 0.0f, 1e-4f);
  scroll->SetNormalizedPosition({0.0f, 0.25f});
  EXPECT_NEAR(contentY(), (2072.0f - 448.0f) * 0.75f, 0.01f);
  EXPECT_EQ(scroll->OutOfBounds(), glm::vec2(0.0f));
}

TEST_F(ScrollTest, RowsOutsideTheViewAreClippedAndCannotBeTapped) {
  int clicks = 0;
  auto* last =
      scroll->content()->transform()->children().back()->gameObject()->GetComponent<engine::Button>();
  subscriptions.push_back(last->onClick.Subscribe([&] { ++clicks; }));
  engine::UiDrawList list;
  ui.BuildDrawList(kPortrait, glm::mat4(1.0f), list);
  // The view's rows come in batches scissored to the viewport (136..584, 416..864).
  bool clipped = false;
  for (const engine::UiBatch& b : list.batches)
    if (b.clip.z > 0.0f) {
      clipped = true;
      EXPECT_NEAR(b.clip.x, 136.0f, 0.01f);
      EXPECT_NEAR(b.clip.y, 416.0f, 0.01f);
      EXPECT_NEAR(b.clip.z, 448.0f, 0.01f);
      EXPECT_NEAR(b.clip.w, 448.0f, 0.01f);
    }
  EXPECT_TRUE(clipped);
  // The last row lies far below the view, under the empty screen.
  EXPECT_EQ(ui.Raycast({360.0f, 1000.0f}, kPortrait), nullptr);
  scroll->SetNormalizedPosition({0.0f, 0.0f});
  Script("0.1 tap 360 800");
  Frames(20);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, ADragThatStartsOnARowScrollsInsteadOfClicking) {
  int clicks = 0;
  auto* row =
      scroll->content()->transform()->children().front()->gameObject()->GetComponent<engine::Button>();
  subscriptions.push_back(row->onClick.Subscribe([&] { ++clicks; }));
  Script("0.1 drag 360 480 360 300 0.3");
  Frames(12);
  Frames(30);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(row->pressed());
  EXPECT_GT(contentY(), 100.0f);
}

}  // namespace

namespace {

// A sideways strip pulled 200 px past its left end and let go.
struct PullCase {
  std::string name;
  engine::ScrollRect::MovementType type;
  float leastDuringPull, mostDuringPull;  // content x while held
  float afterLeast, afterMost;            // content x a second after
};

class SidewaysPullTest : public ControlsTest, public ::testing::WithParamInterface<PullCase> {};

TEST_P(SidewaysPullTest, TheEdgeHoldsAsItsMovementTypeSays) {
  const PullCase& c = GetParam();
  engine::ScrollRect* scroll =
      ui::CreateScrollList(canvas->transform(), "Scroll View", ui::Place::Sized({480.0f, 200.0f}));
  scroll->horizontal = true;
  scroll->vertical = false;
  scroll->movementType = c.type;
  engine::RectTransform* content = scroll->content();
  // Anchored to the view's left, 1200 wide: a row of cards.
  content->anchorMin = {0.0f, 0.0f};
  content->anchorMax = {0.0f, 1.0f};
  content->pivot = {0.0f, 0.5f};
  content->sizeDelta = {1200.0f, 0.0f};
  content->GetComponent<engine::LayoutGroup>()->SetEnabled(false);
  Frames(1);
  Script("0.1 finger 1 down 300 640\n0.2 finger 1 move 500 640\n0.5 finger 1 up 500 640");
  Frames(20);
  EXPECT_GE(content->anchoredPosition.x, c.leastDuringPull);
  EXPECT_LE(content->anchoredPosition.x, c.mostDuringPull);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0.0f);  // the other axis stays put
  Frames(60);
  EXPECT_GE(content->anchoredPosition.x, c.afterLeast - 0.5f);
  EXPECT_LE(content->anchoredPosition.x, c.afterMost + 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Movement, SidewaysPullTest,
    ::testing::Values(PullCase{"Elastic", engine::ScrollRect::MovementType::Elastic, 20.0f, 199.0f, 0.0f,
                               0.0f},
                      PullCase{"Clamped", engine::ScrollRect::MovementType::Clamped, 0.0f, 0.0f, 0.0f, 0.0f},
                      // Nothing pulls it back; what is left of the pull's speed carries it on a little.
                      PullCase{"Unrestricted", engine::ScrollRect::MovementType::Unrestricted, 200.0f, 200.0f,
                               200.0f, 260.0f}),
    [](const auto& p) { return p.param.name; });

}  // namespace
