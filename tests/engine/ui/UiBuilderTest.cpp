/*
 * Builds widgets with the UiBuilder helpers on a 720x1280 screen and checks where they land, how
 * they are coloured and what a tap does to them. Offsets given to a Place have y up, while the
 * rectangles read back are screen pixels with y down. Taps come from short scripts of time, action
 * and position, which play out while Frames runs. The screen's size and safe insets outlive a
 * test, so the fixture puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiEventTestUtil.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"

namespace {

namespace ui = engine::ui;
using ui::Place;

class UiBuilderTest : public uitest::UiEventFixture {
 protected:
  void TearDown() override {
    engine::Screen::SetSafeInsets({});
    engine::Screen::SetSize(720, 1280);
    UiEventFixture::TearDown();
  }
  // Where a widget lies on the portrait screen (pixels, origin top left).
  engine::UiNode Where(engine::GameObject* go) {
    // A frame is run before the rectangle is read, so that changes made just before the call are
    // taken in. Each call therefore also moves time on by a frame.
    Frames(1);
    engine::UiNode node;
    EXPECT_TRUE(events.ScreenRect(go, node)) << go->name();
    return node;
  }
};

struct PlaceCase {
  const char* name;
  Place place;
  glm::vec2 min, max;  // on the 720x1280 screen, y down
};

TEST_F(UiBuilderTest, EachPlaceLandsWhereItsNameSays) {
  // The first case, worked through: the screen's centre is (360, 640), and the offset (10, 20)
  // with y up moves it to (370, 620). Half of 100x50 on either side gives (320, 595) to (420,
  // 645). The corner case is measured from its own top right corner instead: 720 - 8 = 712 and 712
  // - 96 = 616.
  const PlaceCase cases[] = {
      {"centre", Place::Centre({10.0f, 20.0f}, {100.0f, 50.0f}), {320.0f, 595.0f}, {420.0f, 645.0f}},
      {"sized", Place::Sized({200.0f, 96.0f}), {260.0f, 592.0f}, {460.0f, 688.0f}},
      {"on the top edge",
       Place::At(ui::anchor::kTop, {0.0f, -60.0f}, {300.0f, 80.0f}),
       {210.0f, 20.0f},
       {510.0f, 100.0f}},
      {"top right corner",
       Place::Pinned(ui::anchor::kTopRight, ui::anchor::kTopRight, {-8.0f, -8.0f}, {96.0f, 96.0f}),
       {616.0f, 8.0f},
       {712.0f, 104.0f}},
      {"bar across the top",
       Place::Span(ui::anchor::kTopLeft, ui::anchor::kTopRight, {0.0f, -50.0f}, {0.0f, 100.0f}),
       {0.0f, 0.0f},
       {720.0f, 100.0f}},
      {"fill less an inset", Place::Fill({20.0f, 40.0f}), {20.0f, 40.0f}, {700.0f, 1240.0f}},
      {"on paper", Place::FromTopLeft(30.0f, 70.0f, 200.0f, 44.0f), {30.0f, 70.0f}, {230.0f, 114.0f}},
  };
  for (const PlaceCase& c : cases) {
    engine::GameObject* go = ui::CreateBox(canvas->transform(), c.name, c.place);
    const engine::UiNode node = Where(go);
    EXPECT_NEAR(node.min.x, c.min.x, 0.01f) << c.name;
    EXPECT_NEAR(node.min.y, c.min.y, 0.01f) << c.name;
    EXPECT_NEAR(node.max.x, c.max.x, 0.01f) << c.name;
    EXPECT_NEAR(node.max.y, c.max.y, 0.01f) << c.name;
    go->SetActive(false);
  }
}

TEST(UiGrid, CellsRunAlongEachRowFromTheTopLeftCentredInTheParent) {
  // Step is the distance between cell centres, so the gaps are 320 - 300 = 20 across and 108 - 96
  // = 12 down. Index 2 is column 0 of row 1: x is (0 - 0.5) x 320 = -160 and y is (1.5 - 1) x 108
  // = 54, with y up.
  const ui::Grid grid{.columns = 2, .rows = 4, .cell = {300.0f, 96.0f}, .step = {320.0f, 108.0f}};
  const struct {
    int index;
    glm::vec2 centre;
  } cases[] = {{0, {-160.0f, 162.0f}}, {1, {160.0f, 162.0f}}, {2, {-160.0f, 54.0f}}, {7, {160.0f, -162.0f}}};
  for (const auto& c : cases) {
    const Place p = grid.Cell(c.index);
    EXPECT_EQ(p.position, c.centre) << c.index;
    EXPECT_EQ(p.size, grid.cell);
    EXPECT_EQ(p.anchorMin, ui::anchor::kCentre);
  }
  // One column of three: the middle one on the centre line.
  const ui::Grid column{.columns = 1, .rows = 3, .cell = {100.0f, 40.0f}, .step = {0.0f, 50.0f}};
  EXPECT_EQ(column.Cell(1).position, glm::vec2(0.0f, 0.0f));
  EXPECT_EQ(column.Cell(2).position, glm::vec2(0.0f, -50.0f));
}

TEST_F(UiBuilderTest, TheSafeAreaKeepsItsWidgetsClearOfTheInsetsAndFollowsThem) {
  engine::Screen::SetSafeInsets({.left = 10, .top = 80, .right = 30, .bottom = 40});
  engine::GameObject* safe = ui::CreateSafeArea(canvas->transform());
  engine::GameObject* corner =
      ui::CreateBox(&safe->transform(), "Corner",
                    Place::Pinned(ui::anchor::kTopLeft, ui::anchor::kTopLeft, {0.0f, 0.0f}, {50.0f, 50.0f}));
  // The right and bottom insets are taken off the far edges: 720 - 30 = 690 and 1280 - 40 = 1240.
  engine::UiNode area = Where(safe);
  EXPECT_NEAR(area.min.x, 10.0f, 0.01f);
  EXPECT_NEAR(area.min.y, 80.0f, 0.01f);
  EXPECT_NEAR(area.max.x, 690.0f, 0.01f);
  EXPECT_NEAR(area.max.y, 1240.0f, 0.01f);
  // The box is pinned to the safe area and not to the canvas, hence 80 and not 0.
  EXPECT_NEAR(Where(corner).min.y, 80.0f, 0.01f);
  // The phone turns and its notch moves to the left; the area follows a frame later.
  engine::Screen::SetSafeInsets({.left = 90});
  Frames(1);
  area = Where(safe);
  EXPECT_NEAR(area.min.x, 90.0f, 0.01f);
  EXPECT_NEAR(area.min.y, 0.0f, 0.01f);
  EXPECT_NEAR(area.max.x, 720.0f, 0.01f);
  // With none, it is the whole screen.
  engine::Screen::SetSafeInsets({});
  Frames(1);
  area = Where(safe);
  EXPECT_NEAR(area.min.x, 0.0f, 0.01f);
  EXPECT_NEAR(area.max.y, 1280.0f, 0.01f);
}

class Counter : public engine::Component {
 public:
  // Each kind of binding leaves its own number here, so the list shows both which ones ran and in
  // what order.
  std::vector<int> calls;
  void Hit() { calls.push_back(0); }
  void HitWith(int n) { calls.push_back(n); }
};

TEST_F(UiBuilderTest, AClickCallsItsOwnerOnlyWhileTheOwnerLives) {
  engine::Button* button =
      ui::CreateButton(canvas->transform(), "Button", Place::Sized({300.0f, 96.0f}), "GO");
  // The owner sits on an object of its own, so that it can be destroyed while the button lives on.
  auto* counter = engine::GameObject::Create("Owner")->AddComponent<Counter>();
  ui::OnClick(button, counter, &Counter::Hit);
  ui::OnClick(button, counter, &Counter::HitWith, 7);
  ui::OnClick(
      button, counter, [](Counter& c, int n) { c.calls.push_back(n * 10); }, 4);
  // The cast gives the template a type to deduce the owner from; a bare nullptr has none.
  ui::OnClick(button, static_cast<Counter*>(nullptr), &Counter::Hit);  // nothing to call: not bound
  Script("0.1 tap 360 640");
  Frames(20);
  // Bindings run in the order they were made; 40 is the lambda's 4 x 10.
  EXPECT_EQ(counter->calls, (std::vector<int>{0, 7, 40}));

  // Once the owner is destroyed the plain pointer must not be followed. The Ref turns false
  // instead, so it is what the test asks.
  engine::Ref<Counter> alive(counter);
  engine::GameObject::Destroy(counter->gameObject());
  Frames(1);
  ASSERT_FALSE(alive);
  EXPECT_TRUE(button->Click());  // the button still works; nothing of the dead owner is called
}

TEST_F(UiBuilderTest, AClickBindingEndsWithItsButton) {
  engine::Button* button =
      ui::CreateButton(canvas->transform(), "Button", Place::Sized({300.0f, 96.0f}), "GO");
  auto* counter = engine::GameObject::Create("Owner")->AddComponent<Counter>();
  ui::OnClick(button, counter, &Counter::Hit);
  EXPECT_EQ(button->onClick.Count(), 1u);
  engine::GameObject::Destroy(button->gameObject());
  Frames(1);
  // The tap lands where the button was, while its former owner is still alive to record a call.
  Script("0.1 tap 360 640");
  Frames(20);
  EXPECT_TRUE(counter->calls.empty());
}

TEST_F(UiBuilderTest, ARowOfChoicesKeepsOneOnAndLightsIt) {
  engine::GameObject* row = ui::CreateBox(canvas->transform(), "Row", Place::Sized({680.0f, 96.0f}));
  // The gap is left at its default. The third toggle's x of 120 is -200 + 2 x (150 + 10), so that
  // default is 10.
  const std::vector<engine::Toggle*> toggles =
      ui::CreateToggleRow(&row->transform(), {"A", "B", "C"}, {.firstX = -200.0f, .width = 150.0f});
  ASSERT_EQ(toggles.size(), 3u);
  EXPECT_EQ(toggles[1]->gameObject()->name(), "B");
  // Side by side: each one width and a gap from the last.
  EXPECT_FLOAT_EQ(toggles[2]->GetComponent<engine::RectTransform>()->anchoredPosition.x, 120.0f);
  toggles[0]->SetIsOn(true);
  toggles[2]->interactable = false;
  Frames(1);
  // x of choice B: 360 - 200 + 160.
  Script("0.1 tap 320 640\n0.5 tap 480 640");
  // The second tap, at 480 = 360 + 120, falls on C, which has just been made not interactable.
  Frames(40);
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_FALSE(toggles[2]->isOn());  // not to be chosen: the tap on it changed nothing
  const auto lit = [](engine::Toggle* t) { return t->GetComponent<engine::Button>()->colors.normal; };
  EXPECT_EQ(lit(toggles[1]), engine::ui_style::kAccent);
  EXPECT_EQ(lit(toggles[0]), engine::ui_style::kChoiceOff);
}

TEST_F(UiBuilderTest, AButtonsToneColoursItAndItsCaptionIsItsLastChild) {
  const struct {
    ui::Tone tone;
    glm::vec4 normal;
  } cases[] = {{ui::Tone::Secondary, engine::ui_style::kSecondary},
               {ui::Tone::Warning, engine::ui_style::kWarning}};
  for (const auto& c : cases) {
    // Giving shrinkTo turns best fit on with 28 as its lower limit; the caption's own size stays
    // 32. The plain button further down passes no options and has best fit off.
    engine::Button* b = ui::CreateButton(canvas->transform(), "B", Place::Sized({300.0f, 96.0f}), "RESET",
                                         {.shrinkTo = 28, .tone = c.tone});
    EXPECT_EQ(b->colors.normal, c.normal);
    // A mark put in front of the caption does not hide it.
    ui::CreateBox(&b->gameObject()->transform(), "Mark", Place::Sized({28.0f, 28.0f}))
        ->transform()
        .SetSiblingIndex(0);
    // The mark was moved to index 0, which leaves the caption last. A child added behind the
    // caption would break the rule this lookup relies on.
    engine::Text* caption = ui::ButtonCaption(b);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "RESET");
    EXPECT_EQ(caption->fontSize(), 32);
    EXPECT_TRUE(caption->resizeTextForBestFit);
    EXPECT_EQ(caption->resizeTextMinSize, 28);
  }
  engine::Button* plain = ui::CreateButton(canvas->transform(), "P", Place::Sized({300.0f, 96.0f}), "OK");
  EXPECT_FALSE(ui::ButtonCaption(plain)->resizeTextForBestFit);
  EXPECT_NE(plain->colors.normal, engine::ui_style::kWarning);
}

TEST_F(UiBuilderTest, ALevelBarShowsItsValueAndLetsTouchesThrough) {
  // Made before the bar and centred like it, so the bar lies on top at the point that is tapped.
  engine::Button* under = ui::CreateButton(canvas->transform(), "Under", Place::Sized({400.0f, 96.0f}), "");
  int clicks = 0;
  auto* counter = engine::GameObject::Create("Owner")->AddComponent<Counter>();
  ui::OnClick(under, counter, [&clicks](Counter&) { ++clicks; });
  engine::Slider* bar =
      ui::CreateLevelBar(canvas->transform(), "Level", Place::Sized({300.0f, 32.0f}), -80.0f, 0.0f);
  // A slider that took the tap in its middle would go to -40, half way between -80 and 0, so an
  // unchanged -20 shows that it did not.
  bar->SetValue(-20.0f);
  Script("0.1 tap 360 640");
  Frames(20);
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(bar->value(), -20.0f);  // a level, not a control
  auto* fill = bar->gameObject()->transform().Find("Fill")->gameObject()->GetComponent<engine::Image>();
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(fill->type, engine::ImageType::Filled);
}

TEST_F(UiBuilderTest, AnInputFieldTakesNoMoreThanItsLimit) {
  engine::InputField* field =
      ui::CreateInputField(canvas->transform(), "Name", Place::Sized({480.0f, 96.0f}), "Team name", 4);
  // The tap gives the field the focus, which is checked before anything is typed.
  Script("0.1 tap 360 640");
  Frames(12);
  ASSERT_TRUE(field->isFocused());
  engine::Input::TypeText("Quenza");
  Frames(1);
  // The limit of 4 cuts the typed text at its end and does not refuse it as a whole.
  EXPECT_EQ(field->text(), "Quen");
  EXPECT_EQ(field->placeholder()->text(), "Team name");
}

}  // namespace
